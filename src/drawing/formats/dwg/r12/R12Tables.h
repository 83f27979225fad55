// Symbol table records before R13, each turned into the tags of a DXF record of the same version, and back. A record
// has a fixed length per table: its flags, a name of 32 bytes, in R11 a use count, its fields, and in R11 a checksum.
#pragma once

#include "drawing/formats/dwg/r12/R12Layout.h"
#include "drawing/formats/dwg/r12/R12Symbols.h"
#include "drawing/formats/dxf/DxfRecord.h"

#include <QSet>

#include <optional>
#include <utility>
#include <vector>

namespace R12 {

/// Whether we know the fields of that table's records. The others are written empty and read as nothing.
bool knowsRecordsOf(Table table);

/// `bytes` holds one record, checksum included. A block record's tags hold its address under code 0 (ours).
DxfRecord decodeTableRecord(Table table, QByteArrayView bytes, OdDb::DwgVersion version, const SymbolNames& names);
/// For R11. A block record takes its address from `blockAddress`.
QByteArray encodeTableRecord(Table table, const DxfRecord& record, const SymbolNames& names,
                             std::uint32_t blockAddress = 0);

/// A text of fixed length, which ends at its first zero.
QString fixedText(QByteArrayView bytes);
/// `size` bytes: as much of the text as fits before a closing zero.
QByteArray fixedTextBytes(const QString& text, int size);

/// The name that opens every record.
QString recordName(QByteArrayView record);
/// Whether the name is too long for a record, which keeps its first 31 bytes.
bool isCutInRecords(const QString& name);
/// Each name of a table that is too long for a record, with the one that its record takes: as much of it as fits,
/// unlike every other name of the table in any case. Of long names that begin alike, the first keeps what fits and
/// the others end in "~2", "~3"... In the order of `names`; a name given twice is given once.
std::vector<std::pair<QString, QString>> shortenedNames(const QStringList& names);
/// A name that a record holds whole and that `taken`, of names in case-folded form, lacks: as much of `name` as fits,
/// or its start and "~2", "~3"...
QString recordNameUnlike(const QString& name, const QSet<QString>& taken);

/// How many texts of the record, besides its name, are too long for their fields, which keep what fits.
int cutTexts(Table table, const DxfRecord& record);

/// The table whose records have that DXF type.
std::optional<Table> tableOfRecord(const QString& dxfType);

} // namespace R12
