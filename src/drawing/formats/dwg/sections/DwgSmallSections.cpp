/*
 * Carries a drawing's minor DWG sections between the container's map of named byte arrays and the
 * database. On reading, the units are decoded, while sections that are not made afresh are stored
 * as raw bytes with the version they came from. On writing, those kept bytes go back first and the
 * sections built here are then set over them, so the order of the two steps matters. The summary
 * is parsed from its kept bytes at that moment, because its texts must be encoded again for the
 * target version.
 */
#include "drawing/formats/dwg/sections/DwgSmallSections.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/files/ByteCursor.h"
#include "drawing/formats/dwg/records/DwgStreams.h"

namespace {

using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using namespace DwgSection;

constexpr char kProgramName[] = "TessarIV";
constexpr qsizetype kChecksumSize = 16;

/// Texts here have a plain count, which includes their null.
QString readText(DwgBitReader& in, const DwgFormat& format)
{
    const std::size_t length = in.rawShort();
    return format.hasTextStream() ? readWideText(in, length)
                                  : withoutUnicodeEscapes(format.codePage.decode(readNarrowText(in, length)));
}

// The count is in characters, null included: "AB" gives a count of 3, then 6 bytes when wide or 3
// when narrow. The wide copy takes its null from utf16(), which ends its array with one. Narrow
// text is cut to 65534 bytes, so that the count with the null still fits 16 bits.
QByteArray textBytes(const QString& text, const DwgFormat& format)
{
    const bool isWide = format.hasTextStream();
    const QByteArray characters = isWide ? QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size() + 2)
                                         : format.codePage.encode(text).left(UINT16_MAX - 1) + '\0';
    return bytesOf(u16(characters.size() / (isWide ? 2 : 1))).toByteArray() + characters;
}

struct Summary {
    enum { kLastSavedBy = 5, kFieldCount = 8 };

    /// Title, subject, author, keywords, comments, last saved by, revision and hyperlink base.
    std::array<QString, kFieldCount> fields;
    /// The user's own: each name, then its value.
    QStringList properties;

    bool hasUserText() const
    {
        // Compares addresses, not texts, to leave out the one field that programs fill in
        // themselves. A summary that holds nothing else does not count as the user's.
        const auto isSet = [this](const QString& field) { return !field.isEmpty() && &field != &fields[kLastSavedBy]; };
        return !properties.isEmpty() || std::ranges::any_of(fields, isSet);
    }
};

Summary summaryOf(const OdDbFileExtras& extras, const CodePage& codePage)
{
    Summary summary;
    const auto kept = std::ranges::find(extras.dwgSections, kSummary, &OdDbFileExtras::Section::name);
    if (kept == extras.dwgSections.end())
        return summary;
    // The version kept with the section decides between wide and narrow texts here, not the
    // version being written.
    const DwgFormat format{kept->version, 0, codePage};
    try {
        DwgBitReader in(kept->bytes);
        // Fields are filled in place, so those read before an error survive it.
        for (QString& field : summary.fields)
            field = readText(in, format);
        // Three dates, counted in bits. They are passed over because summarySection() writes them
        // from the header variables.
        in.skip(3 * 8 * sizeof(OdDbDate));
        // Braces evaluate from left to right, so the name is read before its value. If the value
        // fails, neither is added and the list keeps an even length.
        for (int count = in.rawShort(); count > 0; --count)
            summary.properties << QStringList{readText(in, format), readText(in, format)};
    } catch (const OdError&) {
        // A summary that is cut short keeps what it has.
    }
    return summary;
}

QByteArray summarySection(const Summary& summary, const OdDbHeaderVariables& header, const DwgFormat& format)
{
    QByteArray bytes;
    for (const QString& field : summary.fields)
        bytes += textBytes(field, format);
    // The list holds names and values in turn, so 6 texts are written as a count of 3.
    appendBytes(bytes, header.tdindwg, header.tdcreate, header.tdupdate, u16(summary.properties.size() / 2));
    for (const QString& text : summary.properties)
        bytes += textBytes(text, format);
    appendBytes(bytes, u64(0));
    return bytes;
}

QByteArray auxHeader(const DwgContainer& container, const OdDbDatabase& database)
{
    // These bytes go into the section three times: once after the opening bytes and twice after
    // the save counts.
    QByteArray release;
    appendBytes(release, u16(container.version), u16(container.maintenance));
    if (container.version >= OdDb::kR2018)
        appendBytes(release, u16(0));
    constexpr u32 kSaveCount = 1;
    const u64 seed = database.handseed().value;

    QByteArray bytes = QByteArray::fromHex(container.version >= OdDb::kR2018 ? "FF8801" : "FF7701") + release;
    appendBytes(bytes, kSaveCount, u32(-1), u16(kSaveCount), u16(0), u32(0));
    bytes += release + release;
    // A handle seed that does not stay below INT32_MAX is written as -1, that is, 32 set bits.
    appendBytes(bytes, std::array<u16, 6>{5, 0x893, 5, 0x893, 0, 1}, std::array<u32, 5>{}, database.header().tdcreate,
                database.header().tdupdate, u32(seed < INT32_MAX ? seed : -1), u32(0), u16(0), u16(kSaveCount),
                std::array<u32, 8>{0, 0, 0, kSaveCount});
    return bytes;
}

// The object count comes from the container, so the objects must have been placed in it before
// this runs.
QByteArray freeSpace(const DwgContainer& container, const OdDbDate& saved)
{
    const bool isWide = container.version >= OdDb::kR2010;
    const auto objectCount = u32(container.objectPlaces.size());
    QByteArray bytes;
    if (isWide)
        appendBytes(bytes, u64(0), u64(objectCount), saved);
    else
        appendBytes(bytes, u32(0), objectCount, saved, u32(0));
    constexpr u64 kSizeClasses[] = {0x32, 0x64, 0x200, 0xFFFFFFFF};
    bytes += char(std::size(kSizeClasses));
    // An entry takes 8 bytes before the 2010 format, and 16 from then on, the second half zero.
    for (const u64 size : kSizeClasses)
        bytes.append(bytesOf(size)).append(isWide ? 8 : 0, '\0');
    return bytes;
}

/// Who wrote the file, after what opens the section.
QByteArray appInfo(QByteArray bytes)
{
    const DwgFormat wide;
    bytes += textBytes("AppInfoDataList", wide);
    appendBytes(bytes, u32(3));
    // A version, a comment and the product, each after a checksum that may be left empty.
    const QString product = QString(R"("<ProductInformation name =\"%1\"/>")").arg(kProgramName);
    for (const QString& text : {QString("1.0"), QString(kProgramName), product})
        bytes.append(kChecksumSize, '\0').append(textBytes(text, wide));
    return bytes;
}

/// We write these afresh, or they describe the very bytes of the file that was read.
bool isNotKept(const QString& name)
{
    // The summary is absent from this list on purpose: summaryOf() needs its kept bytes when the
    // drawing is saved.
    return QStringList{kVariables, kAuxHeader, kClasses,    kObjectMap,    kTemplate, kFreeSpace, kObjects,  kRevisions,
                       kPreview,   kAppInfo,   kAppHistory, kDependencies, kSecurity, kSignature, kDataStore}
        .contains(name);
}

} // namespace

void readSmallSections(const DwgContainer& container, OdDbDatabase& database)
{
    const QByteArray units = container.section(kTemplate);
    // The section ends with a 16-bit value, low byte first, after a text of at least a 2-byte
    // count. With an empty text, 00 00 01 00 has size 4 and its byte at index 2 is 1, so the
    // drawing is metric. A shorter section leaves the header as it is.
    if (units.size() >= 4 && units[units.size() - 2] != 0)
        database.editHeader().measurement = OdDbHeaderVariables::kMetric;
    for (const auto& [name, bytes] : container.sections) {
        if (!isNotKept(name))
            database.fileExtras().dwgSections.push_back({name, bytes, container.version});
    }
}

QStringList writeSmallSections(DwgContainer& container, const OdDbDatabase& database, const DwgFormat& format)
{
    const OdDbHeaderVariables& header = database.header();
    const bool isPaged = format.version >= OdDb::kR2004;
    auto& sections = container.sections;
    QStringList losses;
    for (const OdDbFileExtras::Section& kept : database.fileExtras().dwgSections) {
        // Formats before 2004 have no place for these. The summary gets its own message below, and
        // just when the user would miss something.
        if (isPaged)
            sections[kept.name] = kept.bytes;
        else if (kept.name != kSummary)
            losses << QString("Section non enregistrée dans cette version : %1").arg(kept.name);
    }
    const Summary summary = summaryOf(database.fileExtras(), format.codePage);
    if (!isPaged && summary.hasUserText())
        losses << "Les propriétés du dessin (titre, auteur...) ne sont pas enregistrées dans cette version";

    // An empty narrow text is a bare count of 0 without a null, whereas textBytes() would write a
    // count of 1 and the null.
    sections[kTemplate] = format.hasTextStream() ? textBytes({}, format) : QByteArray(2, '\0');
    appendBytes(sections[kTemplate], header.measurement);
    sections[kAuxHeader] = auxHeader(container, database);
    if (isPaged) {
        sections[kSummary] = summarySection(summary, header, format);
        sections[kFreeSpace] = freeSpace(container, header.tdupdate);
        sections[kAppInfo] = appInfo(bytesOf(u32(3)).toByteArray());
        // The opening is 2 * 16 + 4 = 36 zero bytes; the rest is the same as in the section above.
        if (format.version == OdDb::kR2007)
            sections[kAppHistory] = appInfo(QByteArray(2 * kChecksumSize + sizeof(u32), '\0'));
        // No feature and no file: programs that use this list make it again.
        if (format.version < OdDb::kR2013)
            appendBytes(sections[kDependencies], u32(0), u32(0));
        // This appends instead of assigning, which relies on isNotKept() having held back an older
        // section of that name.
        appendBytes(sections[kRevisions], std::array<u32, 4>{0, 0, 1, 0});
    }
    return losses;
}
