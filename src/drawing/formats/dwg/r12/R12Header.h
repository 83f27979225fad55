// The variables of the file header before R13, each at a fixed place, turned into the tags of a DXF header and back.
// Only the variables listed here are read; the others take their defaults. The file names the current layer, style,
// linetype and coordinate systems by their places in their tables.
#pragma once

#include "drawing/database/filing/OdDbFileFormat.h"
#include "drawing/formats/dwg/r12/R12Symbols.h"
#include "drawing/formats/dxf/DxfRecord.h"

#include <map>

namespace R12 {

/// `header` is the whole file header. Gives code 9 and the name of each variable, then its value.
OdResBufList decodeVariables(QByteArrayView header, OdDb::DwgVersion version, const SymbolNames& names);
/// The variables of a DXF header that have no place in the file header and differ from what a reader takes without
/// them, by their names.
QStringList unplacedVariables(const OdResBufList& tags);
/// The texts of a DXF header that are too long for their places, which keep what fits, by their names.
QStringList cutVariables(const OdResBufList& tags);
/// Adds to the tags of a DXF header of R12 the variables that have a place in the file header but none in DXF R12,
/// from `newest`: each variable by name, with its tags as the newest DXF gives them.
void addVariablesOfTheFileOnly(OdResBufList& tags, const std::map<QString, OdResBufList>& newest);
/// Writes the variables that the tags of a DXF header give into their places.
void encodeVariables(QByteArray& header, const OdResBufList& tags, const SymbolNames& names);

} // namespace R12
