/*
 * Converts extended data between the bytes of a record and group-coded values. Reading takes two
 * steps: `readExtendedData` only cuts the bytes of each application out of the bit stream, and
 * `decodeExtendedData` turns them into values later, when the handles in them can be looked up as
 * names. Writing takes one step, but collects an application's items in a writer of their own,
 * because their size is filed ahead of them.
 */
#include "drawing/formats/dwg/records/DwgExtendedData.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"
#include "drawing/formats/dwg/records/DwgStreams.h"

namespace {

/// A record holds the group code less the first.
enum Code { kText = 1000, kBrace = 1002, kLayer, kBinary, kHandle, kShort = 1070, kLong };
// The point and real codes that are written. Reading does not use these ranges but asks
// `odDxfIsPoint` and `odDxfType`.
enum { kFirstPoint = 1010, kLastPoint = 1013, kFirstReal = 1040, kLastReal = 1042 };
constexpr qsizetype kLongestChunk = 255;

QString readText(DwgBitReader& in, const DwgFormat& format)
{
    if (format.hasTextStream())
        return readWideText(in, in.rawShort());
    // The length stands before the code page, so it is kept while the code page is skipped; the
    // text is decoded with the code page of the format instead.
    const std::size_t length = in.rawChar();
    in.rawShort(); // the code page again
    return withoutUnicodeEscapes(format.codePage.decode(readNarrowText(in, length)));
}

// The byte read decides how many bytes follow: 70 gives 1070, so a 16-bit integer. Layers and
// handles have their eight bytes in the opposite order to `rawLongLong`, hence the swaps.
OdResBuf readItem(DwgBitReader& in, const DwgFormat& format, const OdDbDatabase& database)
{
    const int code = kText + in.rawChar();
    switch (code) {
    case kText:
        return {code, readText(in, format)};
    case kBrace:
        return {code, QString(in.rawChar() ? "}" : "{")};
    case kLayer:
        return {code, symbolName(database.getOdDbObjectId({qbswap(quint64(in.rawLongLong()))}))};
    case kBinary:
        return {code, in.bytes(in.rawChar())};
    case kHandle:
        return {code, OdDbHandle{qbswap(quint64(in.rawLongLong()))}};
    case kShort:
        // Narrowed before it is widened, to keep the sign: 0xFFFF becomes -1, not 65535.
        return {code, std::int64_t(std::int16_t(in.rawShort()))};
    case kLong:
        return {code, std::int64_t(std::int32_t(in.rawLong()))};
    }
    // The braces matter: they evaluate from left to right, so the three reads come in the order of
    // the axes.
    if (odDxfIsPoint(code))
        return {code, OdGePoint3d{in.rawDouble(), in.rawDouble(), in.rawDouble()}};
    if (odDxfType(code) == OdDxfType::Real)
        return {code, in.rawDouble()};
    // Items carry no length of their own, so after an unknown code the start of the next one
    // cannot be found.
    throw OdError(eDamagedFile);
}

/// Counted by a byte: what is longer goes on in further items.
void writeChunks(DwgBitWriter& out, int code, const QByteArray& bytes, const DwgFormat& format)
{
    // The test for zero lets an empty value through once, as an item of length 0. 600 bytes become
    // items of 255, 255 and 90.
    for (qsizetype done = 0; done == 0 || done < bytes.size(); done += kLongestChunk) {
        const QByteArray chunk = bytes.mid(done, kLongestChunk);
        out.rawChar(code - kText);
        out.rawChar(chunk.size());
        if (code == kText)
            out.bits(format.codePage.dwgNumber(), 16);
        out.bytes(chunk);
    }
}

// Expects an item that passed `hasEncoding`: whatever the switch does not handle is written as a
// point or a real.
void writeItem(DwgBitWriter& out, const OdResBuf& item, const DwgFormat& format, const OdDbDatabase& database)
{
    // Chunked values return before the code is written below, since each chunk writes its own.
    if (item.code == kBinary)
        return writeChunks(out, kBinary, item.bytes(), format);
    if (item.code == kText && !format.hasTextStream())
        return writeChunks(out, kText, format.codePage.encode(item.text()), format);

    out.rawChar(item.code - kText);
    switch (item.code) {
    case kText:
        // A text too long for this 16-bit count also takes more than 64 KiB, so
        // `writeExtendedData` leaves its application out.
        out.rawShort(item.text().size());
        return writeWideText(out, item.text());
    case kBrace:
        return out.rawChar(item.text() == u'}');
    case kLayer:
        return out.rawLongLong(qbswap(quint64(database.findSymbol(OdDb::kLayerTable, item.text()).handle().value)));
    case kHandle:
        return out.rawLongLong(qbswap(quint64(item.handle().value)));
    case kShort:
        return out.rawShort(item.integer());
    case kLong:
        return out.rawLong(item.integer());
    }
    if (!odDxfIsPoint(item.code))
        return out.rawDouble(item.real());
    for (int axis = 0; axis < 3; ++axis)
        out.rawDouble(item.point()[axis]);
}

// 1001 falls between the ranges: it names the application, which is filed as a handle ahead of the
// items.
bool hasEncoding(const OdResBuf& item)
{
    const int code = item.code;
    return code == kText || (code >= kBrace && code <= kHandle) || (code >= kFirstPoint && code <= kLastPoint) ||
           (code >= kFirstReal && code <= kLastReal) || code == kShort || code == kLong;
}

} // namespace

std::vector<DwgExtendedData> readExtendedData(DwgBitReader& in)
{
    std::vector<DwgExtendedData> all;
    // A size of zero ends the list. The size counts the items only, not the handle that stands
    // between the two.
    while (const std::size_t size = in.bitShort())
        all.push_back({{in.handle().value}, in.bytes(size)});
    return all;
}

OdXData decodeExtendedData(const DwgExtendedData& data, const DwgFormat& format, const OdDbDatabase& database)
{
    OdXData xData{symbolName(database.getOdDbObjectId(data.application))};
    if (xData.appName.isEmpty())
        throw OdError(eKeyNotFound);
    for (DwgBitReader in(data.items); in.remaining() > 0;)
        xData.items.push_back(readItem(in, format, database));
    return xData;
}

bool writeExtendedData(DwgBitWriter& out, const std::vector<OdXData>& xData, const DwgFormat& format,
                       const OdDbDatabase& database)
{
    // Also turns false when a single item has no encoding; the other items of that application are
    // still written.
    bool isComplete = true;
    for (const OdXData& data : xData) {
        DwgBitWriter items;
        for (const OdResBuf& item : data.items) {
            if (hasEncoding(item))
                writeItem(items, item, format, database);
            else
                isComplete = false;
        }
        const OdDbObjectId application = database.findSymbol(OdDb::kRegAppTable, data.appName);
        if (!application || items.view().size() > UINT16_MAX) {
            isComplete = false;
        } else if (items.position() > 0) {
            // An application without items is skipped and does not count as left out: its size of
            // zero would be read as the end of the list.
            out.bitShort(items.view().size());
            out.handle({OdDb::kHardPointer, application.handle().value});
            out.append(items);
        }
    }
    out.bitShort(0);
    return isComplete;
}
