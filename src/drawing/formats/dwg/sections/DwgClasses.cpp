/*
 * Reads and writes the class section, and describes the types whose numbers are fixed and need no
 * entry in it. Both directions go through `fileSectionStart` and `fileEntry`, where the filer
 * either fills the variables or files them, so the order of fields is stated once. The frame round
 * the entries comes from the coded section functions.
 */
#include "drawing/formats/dwg/sections/DwgClasses.h"

#include "drawing/formats/dwg/records/DwgInFiler.h"
#include "drawing/formats/dwg/records/DwgOutFiler.h"
#include "drawing/formats/dwg/sections/DwgCodedSection.h"

namespace {

void fileSectionStart(OdDbDwgFiler& file, std::uint32_t& highestNumber)
{
    // Older versions leave the variable as the caller set it, which `readClasses` counts on.
    if (file.before(OdDb::kR2004))
        return;
    file(highestNumber);
    file.constant(true);
}

void fileEntry(OdDbDwgFiler& file, DwgClassEntry& entry)
{
    OdRxClassInfo& info = entry.description.info;
    std::uint16_t proxyFlags = info.proxyFlags;
    std::uint16_t kind = entry.description.isEntity ? DwgType::kProxyEntity : DwgType::kProxyObject;
    file(entry.number, proxyFlags, info.appName, info.name, info.dxfName, entry.description.wasProxy, kind);
    // On reading, the filer has just filled the two locals, and they are carried back into the
    // description. On writing this puts back what was there.
    info.proxyFlags = proxyFlags;
    entry.description.isEntity = kind == DwgType::kProxyEntity;
    if (file.before(OdDb::kR2004))
        return;
    file(entry.objectCount);
    file.bitLong(info.since);
    file.bitLong(info.maintenanceRelease);
    file.constant(0);
    file.constant(0);
}

} // namespace

std::vector<DwgClassEntry> readClasses(const DwgContainer& container, const DwgFormat& format, DwgDamage& damage)
{
    DwgInStreams streams = openCodedSection(container, DwgSection::kClasses, kClassesSentinel, damage);
    DwgInFiler file(format, nullptr, streams);
    // Stands when the file gives no highest number; the loop then ends only when the data runs
    // out.
    std::uint32_t highestNumber = UINT16_MAX;
    fileSectionStart(file, highestNumber);
    std::vector<DwgClassEntry> classes;
    constexpr std::uint64_t kSmallestEntry = 32;
    // With a highest number of 502 three entries are read, 500 to 502. The second test keeps a
    // short remainder from being taken for another entry.
    while (DwgType::kFirstClass + classes.size() <= highestNumber && streams.values.remaining() >= kSmallestEntry)
        fileEntry(file, classes.emplace_back());
    return classes;
}

QByteArray writeClasses(const DwgContainer& container, const DwgFormat& format, std::vector<DwgClassEntry> classes)
{
    DwgOutStreams streams;
    const DwgFileContents nothing;
    DwgOutFiler file(format, nothing, streams);
    // Three classes give 502. None give 499, which the reader's loop takes as no entries.
    std::uint32_t highestNumber = DwgType::kFirstClass + classes.size() - 1;
    fileSectionStart(file, highestNumber);
    for (DwgClassEntry& entry : classes) {
        // `classes` was passed by value, so raising the release to R13 at least does not reach the
        // caller.
        entry.description.info.since = std::max(entry.description.info.since, OdDb::kR13);
        fileEntry(file, entry);
    }
    const qsizetype spare = format.version >= OdDb::kR2004 ? 8 : 0;
    return writeCodedSection(container, kClassesSentinel, streams).append(spare, '\0');
}

OdDbForeignClass fixedTypeDescription(int type)
{
    struct Names {
        int type;
        const char* name;
        const char* dxfName;
    };
    static constexpr Names kNames[] = {
        {37, "AcDbRegion", "REGION"},     {38, "AcDb3dSolid", "3DSOLID"},     {39, "AcDbBody", "BODY"},
        {43, "AcDbOleFrame", "OLEFRAME"}, {74, "AcDbOle2Frame", "OLE2FRAME"}, {81, "AcDbVbaProject", "VBA_PROJECT"},
    };
    OdDbForeignClass description;
    const auto known = std::ranges::find(kNames, type, &Names::type);
    // An unlisted type is named by its number, such as TYPE_79, for both names.
    const QString unnamed = QString("TYPE_%1").arg(type);
    description.info.name = known == std::end(kNames) ? unnamed : known->name;
    description.info.dxfName = known == std::end(kNames) ? unnamed : known->dxfName;
    description.info.dwgType = type;
    // Everything but a transform, which the kept record could not follow.
    description.info.proxyFlags = 0x3FD;
    description.isEntity = (type <= 47 && type != 42) || type == 74 || type == 77 || type == 78;
    return description;
}

bool hasFixedType(const OdRxClassInfo& info, OdDb::DwgVersion version)
{
    // So type 74 is fixed in R14 but needs a class entry in R13. A `dwgType` of 0 never counts as
    // fixed.
    const int lastType = version >= OdDb::kR2000 ? DwgType::kFirstClass - 1 : version == OdDb::kR14 ? 74 : 73;
    return info.dwgType > 0 && info.dwgType <= lastType;
}
