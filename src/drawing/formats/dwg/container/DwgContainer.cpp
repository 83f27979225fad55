/*
 * Chooses the layout that fits a file's version and passes the container to it, for reading and
 * for writing. Reading finds the version from the tag, checks the fixed start of the file, then
 * calls the flat, 2004 or 2007 reader. The remaining functions are what the layouts share: the
 * start of the file, the order and numbers of the sections, a limit on sizes, and the way from
 * lost maps to a search.
 */
#include "drawing/formats/dwg/container/DwgContainer.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/formats/dwg/DwgDamage.h"
#include "drawing/formats/dwg/container/DwgLayouts.h"
#include "drawing/formats/dwg/container/DwgSentinel.h"
#include "drawing/formats/dwg/sections/DwgObjectMap.h"

#include <algorithm>

namespace {

struct Release {
    OdDb::DwgVersion version;
    std::uint8_t maintenance;
};

// Serves both directions: versionOf looks for these tags when reading, and releaseOf takes the
// maintenance number when writing. A version that is not listed can be neither read nor written.
constexpr Release kReleases[] = {
    {OdDb::kR13, 0},    {OdDb::kR14, 0},     {OdDb::kR2000, 6},   {OdDb::kR2004, 104},
    {OdDb::kR2007, 50}, {OdDb::kR2010, 226}, {OdDb::kR2013, 125}, {OdDb::kR2018, 0},
};

const Release& releaseOf(OdDb::DwgVersion version)
{
    const auto found = std::ranges::find(kReleases, version, &Release::version);
    if (found == std::end(kReleases)) {
        // The message names the DXF release to use instead. R12 is called R11/12 as a DWG but R12
        // as a DXF.
        const QString release = version == OdDb::kR12 ? "R12" : version == OdDb::kR10 ? "R10" : "R9";
        throw OdError(eUnsupportedFileFormat, QString("Le format DWG %1 ne peut pas être écrit : enregistrez en DXF %2")
                                                  .arg(version == OdDb::kR12 ? "R11/12" : release, release));
    }
    return *found;
}

OdDb::DwgVersion versionOf(const QByteArray& file)
{
    for (const Release& release : kReleases) {
        if (file.startsWith(OdDb::versionTag(release.version).toLatin1()))
            return release.version;
    }
    throw OdError(eUnsupportedFileFormat,
                  QString("La version DWG \"%1\" n'est pas prise en charge").arg(QString::fromLatin1(file.left(6))));
}

} // namespace

QByteArray DwgContainer::section(const QString& name) const
{
    // Uses find because [] would add an empty section, and planSections takes presence in the map
    // as a reason to write one.
    const auto found = sections.find(name);
    return found == sections.end() ? QByteArray() : found->second;
}

DwgContainer newDwgContainer(OdDb::DwgVersion version)
{
    DwgContainer container;
    container.version = version;
    container.maintenance = container.programMaintenance = releaseOf(version).maintenance;
    return container;
}

DwgContainer readDwgContainer(const QByteArray& file, DwgDamage& damage)
{
    DwgContainer container;
    container.version = versionOf(file);
    // The packed start takes 21 + 27 + 80 = 128 bytes. Flat files are read through the same
    // structure, so they need that length too, although only the common part of it is used for
    // them.
    if (std::size_t(file.size()) < sizeof(DwgPagedFileStart))
        throw OdError(eDamagedFile, "Le fichier s'arrête dans son en-tête");
    const auto start = ByteCursor(file).read<DwgPagedFileStart>();
    container.maintenance = start.common.maintenance;
    container.programMaintenance = start.common.programMaintenance;
    container.codePage = start.common.codePage;

    constexpr std::uint32_t kDataIsEncrypted = 1;
    // The flat layout is settled before the flags are looked at, because those bytes are security
    // flags only in the paged layouts.
    if (container.version < OdDb::kR2004)
        readFlatLayout(file, container, damage);
    else if (start.securityFlags & kDataIsEncrypted)
        throw OdError(eUnsupportedFileFormat, "Le dessin est protégé par un mot de passe");
    else if (container.version == OdDb::kR2007)
        readLayout2007(file, container, damage);
    else
        readLayout2004(file, container, damage);
    return container;
}

QByteArray writeDwgContainer(DwgContainer container)
{
    if (container.version < OdDb::kR2004)
        return writeFlatLayout(container);
    // The paged layouts store the object map as an ordinary section, so it has to be there before
    // they plan their sections. The flat writer is given the bare places instead. The container is
    // a copy, so the caller's is not changed.
    container.sections[DwgSection::kObjectMap] = writeObjectMap(container.objectPlaces, 0);
    return container.version == OdDb::kR2007 ? writeLayout2007(container) : writeLayout2004(container);
}

DwgFileStart fileStartOf(const DwgContainer& container)
{
    DwgFileStart start;
    // The tag and its closing zero must fit in the 11 bytes of the signature, since qstrcpy does
    // not check the room.
    qstrcpy(start.signature, OdDb::versionTag(container.version).toLatin1());
    start.maintenance = container.maintenance;
    start.layoutRevision = container.version < OdDb::kR2004 ? 1 : 3;
    start.programVersion = container.version;
    start.programMaintenance = container.programMaintenance;
    start.codePage = container.codePage;
    return start;
}

// The map is taken by value because [] adds the missing names to it. A section without an address
// thus gets 0.
DwgPagedFileStart pagedFileStartOf(const DwgContainer& container, std::map<QString, std::uint32_t> addresses)
{
    DwgPagedFileStart start{fileStartOf(container)};
    start.programVersion = start.common.programVersion;
    start.programMaintenance = start.common.programMaintenance;
    start.common.previewAddress = addresses[DwgSection::kPreview];
    start.summaryAddress = addresses[DwgSection::kSummary];
    start.macrosAddress = addresses[DwgSection::kMacros];
    start.appInfoAddress = addresses[DwgSection::kAppInfo];
    return start;
}

std::vector<DwgSectionPlan> planSections(const DwgContainer& container)
{
    using namespace DwgSection;
    const QStringList compressed{kVariables, kAuxHeader, kClasses, kObjectMap,
                                 kTemplate,  kFreeSpace, kObjects, kRevisions};
    const QStringList plain{kSummary, kPreview, kMacros, kAppInfo, kDependencies};
    QStringList names = compressed + plain;
    // The preview stays even when the container has no such section, because it is made from
    // previewPicture as it is placed.
    names.removeIf([&](const QString& name) { return name != kPreview && !container.sections.contains(name); });
    // Sections outside both lists, such as the data store, follow in the order of the map and are
    // not plain.
    for (const auto& [name, bytes] : container.sections) {
        if (!names.contains(name))
            names.append(name);
    }

    std::vector<DwgSectionPlan> plans;
    for (const QString& name : names)
        plans.push_back({name, std::uint32_t(plans.size() + 1), plain.contains(name)});
    // Numbers are already given, so from here only the place in the file changes: plain sections
    // first, then the others backwards. Variables 1, classes 2, summary 3 and preview 4 end up as
    // summary 3, preview 4, classes 2, variables 1.
    const auto rest = std::ranges::stable_partition(plans, &DwgSectionPlan::isPlain);
    std::ranges::reverse(rest);
    return plans;
}

void checkInflatedSize(std::uint64_t size, const QByteArray& file)
{
    constexpr std::uint64_t kBestRatio = 512;
    // A file of 1,000 bytes may claim at most 512,000. The product is taken in 64 bits, so a large
    // file does not overflow it.
    if (size > std::uint64_t(file.size()) * kBestRatio)
        throw OdError(eDamagedFile, "Taille impossible");
}

QString sectionNameByContent(QByteArrayView start)
{
    const std::pair<QByteArray, QString> marks[] = {
        {kVariablesSentinel.opening(), DwgSection::kVariables},
        {kClassesSentinel.opening(), DwgSection::kClasses},
        {QByteArray::fromHex("CA0D0000"), DwgSection::kObjects},
        {"jard", DwgSection::kDataStore},
    };
    // A start shorter than a mark cannot match it, so the caller has to pass at least as many
    // bytes as the longest mark has.
    for (const auto& [mark, name] : marks) {
        if (start.startsWith(mark))
            return name;
    }
    return {};
}

void readOrSearchPages(DwgDamage& damage, const std::function<void()>& read, const std::function<void()>& search)
{
    try {
        read();
    } catch (const DwgNeedsRecovery&) {
        throw;
    } catch (const OdError& error) {
        const bool isCut = error.code() == eEndOfFile;
        // Throws unless recovering, so search runs only in a recovery. By then read may have done
        // part of its work, and search must not count on an untouched container.
        damage.noteLoss("Table des pages", isCut ? "Le fichier est tronqué" : error.description(), "Reconstruite");
        search();
    }
}
