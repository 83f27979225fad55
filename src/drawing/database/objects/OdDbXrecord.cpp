/*
 * Keeps a list of items, each a DXF code with a value, and converts it to and from the byte run
 * that DWG uses. The code alone decides the width of a value, so readValue and appendItem must
 * agree on every type. Filing in memory skips the byte run and files the items directly, and DXF
 * files them as tags.
 */
#include "drawing/database/objects/OdDbXrecord.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/files/CodePage.h"
#include "drawing/database/filing/OdDbMemoryFiler.h"

#include <QStringDecoder>

ODRX_DEFINE(OdDbXrecord, OdDbObject, {.name = "AcDbXrecord", .dxfName = "XRECORD", .dwgType = 79, .since = OdDb::kR13})

namespace {

// In DWG the items are one run of bytes: a 16-bit code, then the value in the width that the code implies.

/// DXF, like the items, has its angles in degrees; DWG has them in radians.
double storedUnit(int code)
{
    return code >= 50 && code <= 58 ? kPi / 180 : 1;
}

QString readText(ByteCursor& bytes, bool isWide)
{
    // Counts UTF-16 units in wide text but bytes in narrow text, where a code page byte also
    // follows that is not counted.
    const std::size_t length = bytes.read<std::uint16_t>();
    // The flag keeps a leading byte order mark as a character instead of dropping it.
    if (isWide)
        return QStringDecoder(QStringDecoder::Utf16LE,
                              QStringDecoder::Flag::ConvertInitialBom)(bytes.bytes(length * 2));
    const CodePage codePage = CodePage::fromDwgNumber(bytes.read<std::uint8_t>());
    return withoutUnicodeEscapes(codePage.decode(bytes.bytes(length)));
}

void appendText(QByteArray& bytes, const QString& text, bool isWide)
{
    if (isWide) {
        // The count has 16 bits, so text beyond 65535 units is cut off.
        const QString kept = text.left(UINT16_MAX);
        appendBytes(bytes, std::uint16_t(kept.size()));
        bytes.append(reinterpret_cast<const char*>(kept.utf16()), kept.size() * 2);
    } else {
        const QByteArray narrow = CodePage().encode(text).left(UINT16_MAX);
        appendBytes(bytes, std::uint16_t(narrow.size()));
        appendBytes(bytes, std::uint8_t(CodePage().dwgNumber()));
        bytes += narrow;
    }
}

decltype(OdResBuf::value) readValue(ByteCursor& bytes, int code, bool isWide, OdDbDatabase& database)
{
    // Asked before the type, because a point takes three doubles where its code would otherwise be
    // read as a single value.
    if (odDxfIsPoint(code))
        return bytes.read<OdGePoint3d>();
    switch (odDxfType(code)) {
    case OdDxfType::Text:
        return readText(bytes, isWide);
    case OdDxfType::Real:
        return bytes.read<double>() / storedUnit(code);
    case OdDxfType::Bool:
    case OdDxfType::Int8:
        return std::int64_t(bytes.read<std::int8_t>());
    case OdDxfType::Int16:
        return std::int64_t(bytes.read<std::int16_t>());
    case OdDxfType::Int32:
        return std::int64_t(bytes.read<std::int32_t>());
    case OdDxfType::Int64:
        return bytes.read<std::int64_t>();
    case OdDxfType::Binary:
        return bytes.bytes(bytes.read<std::uint8_t>()).toByteArray();
    case OdDxfType::Handle:
        return bytes.read<OdDbHandle>();
    case OdDxfType::Reference:
        // Reserves an id for the handle, so the object referred to need not have been read yet.
        return database.reserveId(bytes.read<OdDbHandle>());
    case OdDxfType::Unknown:
        break;
    }
    // Without a known width the next item can't be found, so the whole record becomes a proxy.
    throw OdError(eMakeMeProxy);
}

void appendItem(QByteArray& bytes, const OdResBuf& item, bool isWide)
{
    const OdDxfType type = odDxfType(item.code);
    // Left out entirely, code included, since readValue would refuse the record over it.
    if (type == OdDxfType::Unknown)
        return;
    appendBytes(bytes, std::int16_t(item.code));
    if (odDxfIsPoint(item.code))
        return appendBytes(bytes, item.point());
    switch (type) {
    case OdDxfType::Text:
        return appendText(bytes, item.text(), isWide);
    case OdDxfType::Real:
        return appendBytes(bytes, item.real() * storedUnit(item.code));
    case OdDxfType::Bool:
    case OdDxfType::Int8:
        return appendBytes(bytes, std::int8_t(item.integer()));
    case OdDxfType::Int16:
        return appendBytes(bytes, std::int16_t(item.integer()));
    case OdDxfType::Int32:
        return appendBytes(bytes, std::int32_t(item.integer()));
    case OdDxfType::Int64:
        return appendBytes(bytes, item.integer());
    case OdDxfType::Handle:
        return appendBytes(bytes, item.handle());
    case OdDxfType::Reference:
        // A reference to an object that is not live becomes a null handle, so the item keeps its
        // place in the list.
        return appendBytes(bytes, item.id().isLive() ? item.handle() : OdDbHandle());
    default:
        break;
    }
    // Binary data goes in pieces whose length fits a byte.
    const QByteArray piece = item.bytes().left(UINT8_MAX);
    appendBytes(bytes, std::uint8_t(piece.size()));
    bytes += piece;
    // The rest follows as further items under the same code: 600 bytes go as 255, 255 and 90, and
    // are read back as three items.
    if (item.bytes().size() > piece.size())
        appendItem(bytes, {item.code, item.bytes().mid(piece.size())}, isWide);
}

} // namespace

void OdDbXrecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    if (file.isFile())
        fileBytes(file);
    else
        fileItemsInMemory(file, m_data);
    if (file.since(OdDb::kR2000))
        file(m_mergeStyle);
    if (!file.isFile())
        return;

    // The references come once more, where the format expects references.
    if (file.isReading()) {
        // Reading only has to get past the repeated references; the items already hold them, so
        // the result is discarded.
        OdDbRawRecord repeated;
        return file.remainder(repeated);
    }
    for (const OdResBuf& item : m_data) {
        // Null handles written for dead references are not repeated here.
        if (OdDbObjectId id = item.id(); id.isLive())
            file.reference(id, odDxfReferenceType(item.code));
    }
}

void OdDbXrecord::fileBytes(OdDbDwgFiler& file)
{
    const bool isWide = file.since(OdDb::kR2007);
    QByteArray bytes;
    for (const OdResBuf& item : m_data)
        appendItem(bytes, item, isWide);
    // On writing this files the bytes gathered above; on reading it fills them for the loop below,
    // which writing never enters.
    file.sizedBytes(bytes);
    for (ByteCursor cursor(bytes); file.isReading() && !cursor.atEnd();) {
        const int code = cursor.read<std::int16_t>();
        // Items are appended, so reading expects an object whose list is still empty.
        m_data.push_back({code, readValue(cursor, code, isWide, *file.database())});
    }
}

void OdDbXrecord::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbXrecord");
    if (file.version() >= OdDb::kR2000)
        file.inOrder([&] { file(280, m_mergeStyle); });
    file.items(m_data);
}
