// The extended data of an entity record before R13: items that each begin with their DXF code less 1000, in a run
// whose length comes before it. Applications and layers are named by their places in their tables.
#pragma once

#include "drawing/database/filing/OdResBuf.h"
#include "drawing/formats/dwg/r12/R12Symbols.h"

#include <QByteArray>

namespace R12 {

struct ExtendedData {
    /// As a DXF file holds them: each run led by its application, points as three tags.
    OdResBufList tags;
    /// Items that could not be read, or that came before any application.
    bool isCut = false;
};

ExtendedData decodeExtendedData(QByteArrayView bytes, const SymbolNames& names);

struct EncodedExtendedData {
    QByteArray bytes;
    /// Items left out or cut: of an application or a layer that the file's tables lack, or texts too long.
    int leftOut = 0;
};

/// `tags` are those of a record from its first application on.
EncodedExtendedData encodeExtendedData(const OdResBufList& tags, const SymbolNames& names);

} // namespace R12
