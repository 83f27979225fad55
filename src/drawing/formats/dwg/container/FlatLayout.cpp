// R13 to 2000: the sections lie one after the other, and a table after the file's first bytes gives their addresses.
#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/files/DwgBitWriter.h"
#include "drawing/formats/dwg/DwgDamage.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"
#include "drawing/formats/dwg/container/DwgLayouts.h"
#include "drawing/formats/dwg/container/DwgSentinel.h"
#include "drawing/formats/dwg/sections/DwgObjectMap.h"
#include "drawing/formats/dwg/sections/DwgPreview.h"

namespace {

#pragma pack(push, 1)
// Reads and writes a drawing whose sections follow one another in the file. Reading takes the
// sections by their locators and then looks for the variables and classes by their sentinels, so
// these two can still be found when the table fails. Writing puts down a provisional header,
// appends the sections while noting where each one lands, and finally lays the finished header
// over the provisional one. Locators go to the file as they lie in memory, so they are packed to
// nine bytes.
struct Locator {
    std::uint8_t number = 0;
    std::uint32_t address = 0;
    std::uint32_t size = 0;
};
#pragma pack(pop)

// The values are the numbers stored in the locators and also index the names in nameOf, so both
// lists must keep the same order. kAuxHeader stands last because versions before 2000 get only the
// five locators in front of it.
enum LocatorNumber { kVariables, kClasses, kObjectMap, kFreeSpace, kTemplate, kAuxHeader, kLocatorCount };

const QString& nameOf(int number)
{
    static const QString names[] = {DwgSection::kVariables, DwgSection::kClasses,  DwgSection::kObjectMap,
                                    DwgSection::kFreeSpace, DwgSection::kTemplate, DwgSection::kAuxHeader};
    return names[number];
}

void readLocators(const QByteArray& file, DwgContainer& container, DwgDamage& damage)
{
    ByteCursor in(file);
    in.skip(sizeof(DwgFileStart));
    for (auto count = in.checkedCount(in.read<std::uint32_t>(), sizeof(Locator)); count > 0; --count) {
        const auto locator = in.read<Locator>();
        // Numbers from 6 up are passed over, because nameOf has no name for them. An address past
        // the end of the file gives an empty section, and too large a size gives what is left.
        if (locator.number < kLocatorCount)
            container.sections[nameOf(locator.number)] = file.mid(locator.address, locator.size);
    }
    // The checksum covers everything up to here, so it is taken before the next read moves the
    // cursor.
    const std::uint16_t crc = dwgCrc16(QByteArrayView(file).first(in.position()));
    damage.checkSum("En-tête du fichier", in.read<std::uint16_t>() == crc);
}

/// Takes a section from its sentinel on, where its locator does not lead to it.
void findBySentinel(const QByteArray& file, const DwgSentinel& sentinel, QByteArray& section)
{
    if (section.contains(sentinel.opening()) && section.contains(sentinel.closing()))
        section = section.mid(section.indexOf(sentinel.opening()));
    else if (const qsizetype start = file.indexOf(sentinel.opening()); start >= 0)
        section = file.mid(start);
}

QByteArray secondHeader(const DwgContainer& container, std::uint32_t address, const std::vector<Locator>& locators)
{
    const DwgFileStart start = fileStartOf(container);
    DwgBitWriter out;
    out.rawLong(0);
    out.bitLong(address);
    out.bytes({start.signature, sizeof start.signature});
    out.rawChar(start.maintenance);
    out.rawChar(start.layoutRevision);
    out.bitShort(start.programMaintenance << 8 | start.programVersion);
    out.rawShort(start.codePage);
    out.bitShort(locators.size());
    for (const Locator& locator : locators) {
        out.rawChar(locator.number);
        out.bitLong(locator.address);
        out.bitLong(locator.size);
    }
    out.bitShort(container.keyHandles.size());
    for (std::size_t i = 0; i < container.keyHandles.size(); ++i) {
        DwgBitWriter handle;
        // The key's index goes between the first byte of the encoded handle and the rest, so the
        // handle is encoded apart and then split.
        handle.handle({0, container.keyHandles[i]});
        out.bytes(handle.view().first(1));
        out.rawChar(i);
        out.bytes(handle.view().sliced(1));
    }
    const qsizetype spare = container.version >= OdDb::kR14 ? 8 : 0;
    // The size leaves out its own four bytes but counts the checksum and the spare zeros: 100
    // bytes written for R14 give 100 - 4 + 2 + 8 = 106. It is filled in before the checksum is
    // taken, which covers it.
    out.patchRawLong(0, out.view().size() - sizeof(std::uint32_t) + sizeof(std::uint16_t) + spare);

    QByteArray bytes = kSecondHeaderSentinel.opening().append(out.view());
    appendBytes(bytes, dwgCrc16(out.view()));
    return bytes.append(spare, '\0').append(kSecondHeaderSentinel.closing());
}

QByteArray fileHeader(DwgFileStart start, const std::vector<Locator>& locators)
{
    QByteArray bytes;
    appendBytes(bytes, start);
    appendBytes(bytes, std::uint32_t(locators.size()));
    for (const Locator& locator : locators)
        appendBytes(bytes, locator);
    appendBytes(bytes, dwgCrc16(bytes));
    return bytes + kFileHeaderSentinel.closing();
}

} // namespace

void readFlatLayout(const QByteArray& file, DwgContainer& container, DwgDamage& damage)
{
    try {
        readLocators(file, container, damage);
    } catch (const OdError& error) {
        damage.noteLoss("En-tête du fichier", error.description(), "Reconstruit");
    }
    findBySentinel(file, kVariablesSentinel, container.sections[DwgSection::kVariables]);
    findBySentinel(file, kClassesSentinel, container.sections[DwgSection::kClasses]);
    // Places in the object map count from the start of the file, so the whole file stands as the
    // section of objects.
    container.sections[DwgSection::kObjects] = file;
}

QByteArray writeFlatLayout(const DwgContainer& container)
{
    std::vector<Locator> locators(container.version >= OdDb::kR2000 ? kLocatorCount : kAuxHeader);
    DwgFileStart start = fileStartOf(container);
    // The number of locators is already fixed, so this header is as long as the final one and the
    // addresses noted from here on stay right.
    QByteArray file = fileHeader(start, locators);
    const auto place = [&](LocatorNumber number, const QByteArray& bytes) {
        locators[number] = {std::uint8_t(number), std::uint32_t(file.size()), std::uint32_t(bytes.size())};
        file += bytes;
    };

    if (container.version >= OdDb::kR2000)
        place(kAuxHeader, container.section(DwgSection::kAuxHeader));
    start.previewAddress = file.size();
    file += writePreview(container.previewPicture, start.previewAddress);
    place(kVariables, container.section(DwgSection::kVariables));
    place(kClasses, container.section(DwgSection::kClasses));
    constexpr qsizetype kGapBeforeObjects = 0x200;
    file.append(kGapBeforeObjects, '\0');
    const std::uint64_t objectsAddress = file.size();
    file += container.section(DwgSection::kObjects);
    place(kObjectMap, writeObjectMap(container.objectPlaces, objectsAddress));
    // Nothing is written for this section, but its locator needs its number: left at 0, it would
    // make readLocators replace kVariables with an empty section.
    locators[kFreeSpace].number = kFreeSpace;
    place(kTemplate, container.section(DwgSection::kTemplate));
    file += secondHeader(container, file.size(), locators);

    // Locators hold 32-bit addresses, so a longer file is refused before anything is returned.
    if (file.size() > INT32_MAX)
        throw OdError(eFileWriteError, "Le dessin est trop grand pour cette version DWG");
    const QByteArray header = fileHeader(start, locators);
    return file.replace(0, header.size(), header);
}
