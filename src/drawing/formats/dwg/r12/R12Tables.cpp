/*
 * Translates one symbol table record between its fixed run of bytes and DXF tags. A list of fields
 * per table gives the order, width and DXF code of what follows the name, and both directions walk
 * that same list, so an entry that is moved or resized changes reading and writing together.
 * Linetype names become places in `SymbolNames` and back, so it has to list them in file order.
 * Texts share one limit, their size less a closing zero, and the helpers that shorten names and
 * count cut texts measure encoded bytes against it.
 */
#include "drawing/formats/dwg/r12/R12Tables.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/files/CodePage.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"

#include <QtMath>

#include <algorithm>

namespace R12 {

namespace {

constexpr int kNameSize = 32;

// The kind fixes how many bytes a field takes: eight for a Real or an Angle, sixteen and
// twenty-four for the points, one unsigned for a Byte, two signed for a Word. Angles are radians
// in the record and degrees in the tags.
enum class Kind : std::uint8_t {
    Real,
    Angle,
    Point2,
    Point3,
    Byte,
    Word,
    /// A text of that many bytes, padded with zeros.
    FixedText,
    LinetypeIndex,
    /// The twelve dash lengths of a linetype, of which the count says how many are used.
    Dashes,
    BlockAddress,
    /// Bytes that the tags do not carry, written as 0xFF.
    Unused,
    /// Bytes of unknown meaning, written as zeros.
    Reserved,
};

struct Field {
    Kind kind;
    // For a point this is the code of x; y and z take it plus 10 and plus 20.
    int code;
    // In bytes, and used for FixedText, Unused and Reserved alone.
    int size = 0;
    /// R10 records lack it.
    bool sinceR11 = false;
};

using enum Kind;

constexpr Field kBlockFields[] = {{BlockAddress, 0}, {Unused, 0, 4, true}};
// With flags of 1 byte, a name of 32, a use count of 2, these two words and a checksum of 2, an
// R11 layer record comes to 41 bytes.
constexpr Field kLayerFields[] = {{Word, 62}, {LinetypeIndex, 6}};
constexpr Field kStyleFields[] = {{Real, 40}, {Real, 41},         {Angle, 50},       {Byte, 71},
                                  {Real, 42}, {FixedText, 3, 64}, {FixedText, 4, 64}};
// Code 73 has to stay ahead of Dashes, since the decoder learns from it how many lengths to keep.
constexpr Field kLinetypeFields[] = {{FixedText, 3, 48}, {Byte, 72}, {Byte, 73}, {Real, 40}, {Dashes, 49}};
constexpr Field kUcsFields[] = {{Point3, 10}, {Point3, 11}, {Point3, 12}};
constexpr Field kViewportFields[] = {
    {Point2, 10}, {Point2, 11}, {Point3, 17}, {Point3, 16}, {Angle, 51},  {Real, 40},   {Point2, 12}, {Real, 41},
    {Real, 42},   {Real, 43},   {Real, 44},   {Word, 71},   {Word, 72},   {Word, 73},   {Word, 74},   {Word, 75},
    {Word, 76},   {Word, 77},   {Word, 78},   {Angle, 50},  {Point2, 13}, {Point2, 14}, {Point2, 15},
};
/// The dimension variables, which the file header also has (in another order).
constexpr Field kDimStyleFields[] = {
    {Real, 40},         {Real, 41},         {Real, 42},         {Real, 43},         {Real, 44},
    {Real, 45},         {Real, 46},         {Real, 47},         {Real, 48},         {Real, 140},
    {Real, 141},        {Real, 142},        {Real, 143},        {Real, 144},        {Real, 145},
    {Byte, 71},         {Byte, 72},         {Byte, 73},         {Byte, 74},         {Byte, 75},
    {Byte, 76},         {Byte, 77},         {Byte, 78},         {Byte, 170},        {Byte, 171},
    {Byte, 172},        {Byte, 173},        {Byte, 174},        {Byte, 175},        {FixedText, 3, 16},
    {FixedText, 4, 16}, {FixedText, 5, 16}, {FixedText, 6, 16}, {FixedText, 7, 16}, {Reserved, 0, 50},
    {Word, 176},        {Word, 177},        {Word, 178},        {Reserved, 0, 1},   {Real, 146},
    {Real, 147},
};

constexpr Field kViewFields[] = {
    {Real, 40}, {Point2, 10}, {Real, 41}, {Point3, 11}, {Reserved, 0, 2}, {Point3, 12},
    {Word, 71}, {Real, 42},   {Real, 43}, {Real, 44},   {Angle, 50},
};
std::span<const Field> fieldsOf(Table table)
{
    switch (table) {
    case kDimStyles:
        return kDimStyleFields;
    case kViews:
        return kViewFields;
    case kBlocks:
        return kBlockFields;
    case kLayers:
        return kLayerFields;
    case kStyles:
        return kStyleFields;
    case kLinetypes:
        return kLinetypeFields;
    case kUcss:
        return kUcsFields;
    case kViewports:
        return kViewportFields;
    default:
        return {};
    }
}

constexpr int kDashCount = 12;
/// DXF keeps only the flags that mean something in a file.
constexpr std::uint8_t kFiledFlags = 0x7F;

void appendFixedText(QByteArray& out, const QString& text, int size)
{
    out += fixedTextBytes(text, size);
}

const OdResBuf* findTag(const DxfRecord& record, int code, int nth = 0)
{
    // `nth` falls only when the code matches, so with `nth` 1 the first match is passed over and
    // the second returned. The pointer leads into the record's own tags and is good only as long
    // as they are.
    for (const OdResBuf& tag : record.tags) {
        if (tag.code == code && nth-- == 0)
            return &tag;
    }
    return nullptr;
}

double realOf(const DxfRecord& record, int code)
{
    // A number that the record lacks is written as 0, so the fields after it keep their places.
    const OdResBuf* tag = findTag(record, code);
    return tag ? tag->real() : 0;
}

} // namespace

QString fixedText(QByteArrayView bytes)
{
    // A field filled to its last byte has no zero, and then all of it is text.
    const qsizetype end = bytes.indexOf('\0');
    return CodePage().decode(end < 0 ? bytes : bytes.first(end));
}

QByteArray fixedTextBytes(const QString& text, int size)
{
    // One byte is held back for the zero: with a size of 32, a text of 40 bytes keeps 31 and the
    // resize adds the last. A shorter text is padded to the full size.
    QByteArray bytes = CodePage().encode(text).left(size - 1);
    bytes.resize(size, '\0');
    return bytes;
}

QString recordName(QByteArrayView record)
{
    // Byte 0 holds the flags, so the name is bytes 1 to 32, and the record must have at least 33
    // bytes.
    return fixedText(record.sliced(1, kNameSize));
}

bool isCutInRecords(const QString& name)
{
    // Counted in encoded bytes, not in characters: 31 fit, while 32 leave no place for the closing
    // zero.
    return CodePage().encode(name).size() >= kNameSize;
}

QString recordNameUnlike(const QString& name, const QSet<QString>& taken)
{
    // The longest start of `name` whose encoding fits in `room` bytes. It grows by whole
    // characters, a surrogate pair counting as one, so that no character is split.
    const auto fitting = [&](qsizetype room) {
        QString kept;
        for (qsizetype end = 0; end < name.size();) {
            const qsizetype next = end + (name[end].isHighSurrogate() && end + 1 < name.size() ? 2 : 1);
            if (CodePage().encode(name.first(next)).size() > room)
                break;
            end = next;
            kept = name.first(end);
        }
        return kept;
    };
    QString unlike = fitting(kNameSize - 1);
    for (int number = 2; taken.contains(unlike.toCaseFolded()); ++number) {
        // The suffix takes its room from the name: of forty ASCII letters the first try keeps 31,
        // "~2" leaves room for 29 and "~10" for 28, so the result stays within 31 bytes.
        const QString suffix = QString("~%1").arg(number);
        unlike = fitting(kNameSize - 1 - suffix.size()) + suffix;
    }
    return unlike;
}

std::vector<std::pair<QString, QString>> shortenedNames(const QStringList& names)
{
    // Names that fit go in first, wherever they stand in the list, because they are written
    // unchanged. Otherwise a long name could be shortened to one that comes after it.
    QSet<QString> taken;
    for (const QString& name : names) {
        if (!isCutInRecords(name))
            taken.insert(name.toCaseFolded());
    }
    std::vector<std::pair<QString, QString>> shortened;
    QSet<QString> seen;
    for (const QString& name : names) {
        if (!isCutInRecords(name) || seen.contains(name.toCaseFolded()))
            continue;
        seen.insert(name.toCaseFolded());
        const QString shorter = recordNameUnlike(name, taken);
        // Taken from here on, so that the next long name with the same start gets a number.
        taken.insert(shorter.toCaseFolded());
        shortened.emplace_back(name, shorter);
    }
    return shortened;
}

int cutTexts(Table table, const DxfRecord& record)
{
    int count = 0;
    for (const Field& field : fieldsOf(table)) {
        const OdResBuf* tag = field.kind == FixedText ? findTag(record, field.code) : nullptr;
        // The same limit as in `fixedTextBytes`: a field of 64 holds 63 bytes of text, so a text
        // of 64 is counted.
        count += tag && CodePage().encode(tag->text()).size() >= field.size;
    }
    return count;
}

bool knowsRecordsOf(Table table)
{
    // An application record is no more than a name, so its empty list of fields does not mean an
    // unknown layout.
    return table == kApplications || !fieldsOf(table).empty();
}

std::optional<Table> tableOfRecord(const QString& dxfType)
{
    // The type must match exactly, case included. One that belongs to no table gives nullopt.
    for (int table = 0; table < kTableCount; ++table) {
        if (dxfType == QLatin1String(tables()[table].dxfName))
            return Table(table);
    }
    return std::nullopt;
}

DxfRecord decodeTableRecord(Table table, QByteArrayView bytes, OdDb::DwgVersion version, const SymbolNames& names)
{
    ByteCursor in(bytes);
    DxfRecord record{.type = tables()[table].dxfName};
    const auto flags = in.read<std::uint8_t>();
    record.tags.push_back({2, fixedText(in.bytes(kNameSize))});
    // The top bit is dropped: 0xC1 is given as 0x41.
    record.tags.push_back({70, std::int64_t(flags & kFiledFlags)});
    // R10 has no use count, so its fields begin at byte 33 instead of 35.
    const bool isR11 = hasChecksums(version);
    if (isR11)
        in.skip(sizeof(std::int16_t));
    const auto add = [&](int code, auto value) { record.tags.push_back({code, value}); };
    int dashCount = 0;
    for (const Field& field : fieldsOf(table)) {
        if (field.sinceR11 && !isR11)
            continue;
        switch (field.kind) {
        case Real:
            add(field.code, in.read<double>());
            break;
        case Angle:
            add(field.code, qRadiansToDegrees(in.read<double>()));
            break;
        case Point2:
        case Point3: {
            const auto x = in.read<double>();
            const auto y = in.read<double>();
            add(field.code, x);
            add(field.code + 10, y);
            if (field.kind == Point3)
                add(field.code + 20, in.read<double>());
            break;
        }
        case Byte:
            add(field.code, std::int64_t(in.read<std::uint8_t>()));
            // Kept for the Dashes that follow in a linetype record. A dimension style also has a
            // code 73, but no dashes for it to affect.
            dashCount = field.code == 73 ? int(record.tags.back().integer()) : dashCount;
            break;
        case Word:
            // Signed, so that the negative colour by which DXF marks a layer as off keeps its
            // sign.
            add(field.code, std::int64_t(in.read<std::int16_t>()));
            break;
        case FixedText:
            add(field.code, fixedText(in.bytes(field.size)));
            break;
        case LinetypeIndex: {
            // An index outside the table, such as `kLinetypeByLayer`, finds no name and is given
            // as CONTINUOUS.
            const QString name = nameAt(names.linetypes, in.read<std::int16_t>());
            add(field.code, name.isEmpty() ? QString("CONTINUOUS") : name);
            break;
        }
        case Dashes:
            for (int dash = 0; dash < kDashCount; ++dash) {
                // Read even past the count, so that the cursor moves over all twelve places.
                const auto length = in.read<double>();
                if (dash < dashCount)
                    add(field.code, length);
            }
            break;
        case BlockAddress:
            add(field.code, std::int64_t(in.read<std::uint32_t>()));
            break;
        case Unused:
        case Reserved:
            in.skip(field.size);
            break;
        }
    }
    return record;
}

QByteArray encodeTableRecord(Table table, const DxfRecord& record, const SymbolNames& names, std::uint32_t blockAddress)
{
    QByteArray out;
    const OdResBuf* flags = findTag(record, 70);
    appendBytes(out, std::uint8_t(flags ? flags->integer() & kFiledFlags : 0));
    appendFixedText(out, findTag(record, 2) ? findTag(record, 2)->text() : QString(), kNameSize);
    // Fills the use count, which the decoder skips. Without these two bytes the fields would be
    // read from the wrong places.
    appendBytes(out, std::int16_t(-1));
    const OdResBuf* dashCount = findTag(record, 73);
    // `sinceR11` needs no test here, as the record is always an R11 one.
    for (const Field& field : fieldsOf(table)) {
        switch (field.kind) {
        case Real:
            appendBytes(out, realOf(record, field.code));
            break;
        case Angle:
            appendBytes(out, qDegreesToRadians(realOf(record, field.code)));
            break;
        case Point2:
            appendBytes(out, realOf(record, field.code), realOf(record, field.code + 10));
            break;
        case Point3:
            appendBytes(out, realOf(record, field.code), realOf(record, field.code + 10),
                        realOf(record, field.code + 20));
            break;
        case Byte: {
            const OdResBuf* tag = findTag(record, field.code);
            appendBytes(out, std::uint8_t(tag ? tag->integer() : 0));
            break;
        }
        case Word: {
            const OdResBuf* tag = findTag(record, field.code);
            appendBytes(out, std::int16_t(tag ? tag->integer() : 0));
            break;
        }
        case FixedText:
            appendFixedText(out, findTag(record, field.code) ? findTag(record, field.code)->text() : QString(),
                            field.size);
            break;
        case LinetypeIndex: {
            const OdResBuf* tag = findTag(record, field.code);
            // A missing or unknown name gives place 0, the first linetype of the table.
            appendBytes(out, std::int16_t(tag ? indexOf(names.linetypes, tag->text()).value_or(0) : 0));
            break;
        }
        case Dashes:
            for (int dash = 0; dash < kDashCount; ++dash) {
                // Past the count, or when the record has fewer lengths than it states, 0.0 fills
                // the place and the record keeps its fixed length.
                const OdResBuf* tag =
                    dash < (dashCount ? dashCount->integer() : 0) ? findTag(record, 49, dash) : nullptr;
                appendBytes(out, tag ? tag->real() : 0.0);
            }
            break;
        case BlockAddress:
            appendBytes(out, blockAddress);
            break;
        case Unused:
            out += QByteArray(field.size, char(0xFF));
            break;
        case Reserved:
            out += QByteArray(field.size, '\0');
            break;
        }
    }
    // Covers everything from the flags to the last field: the checksum is worked out before its
    // own bytes are appended.
    appendBytes(out, dwgCrc16(out));
    return out;
}

} // namespace R12
