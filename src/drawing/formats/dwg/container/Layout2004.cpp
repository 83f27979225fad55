// 2004, and 2010 to 2018: each section is cut into compressed pages. A masked header leads to the page map, which
// gives every page its address, and to the section map, which lists the pages of each section.
#include "drawing/database/files/ByteCursor.h"
#include "drawing/formats/dwg/DwgDamage.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"
#include "drawing/formats/dwg/container/DwgLayouts.h"
#include "drawing/formats/dwg/container/Lz2004.h"
#include "drawing/formats/dwg/sections/DwgPreview.h"

#include <algorithm>

namespace {

// Reads and writes drawings whose sections are cut into compressed pages. The reader unmasks the
// file header, adds up the sizes in the page map to get m_addresses, and fills each section from
// the pages that the section map lists; scanning instead tries every aligned address for a data
// page. The writer puts down the data pages, then the section map, the page map and a copy of the
// header, and last the start of the file. Pages must lie without holes in the order of the page
// map, because it stores sizes and no addresses.
constexpr std::uint32_t kPageMapType = 0x41630E3B;
constexpr std::uint32_t kSectionMapType = 0x4163003B;
constexpr std::uint32_t kDataPageType = 0x4163043B;
constexpr std::uint32_t kStored = 1;
constexpr std::uint32_t kCompressed = 2;
constexpr qsizetype kFirstPageAddress = 0x100;
constexpr qsizetype kPageAlignment = 0x20;
constexpr qsizetype kPageCapacity = 0x7400;

#pragma pack(push, 1)
// Goes to and from the file as 108 raw bytes. Without the packing, lastPageEnd would move from
// offset 44 to 48 and shift all that follows.
struct FileHeader {
    char signature[12] = "AcFssFcAJMB";
    std::uint32_t fixed[3] = {0, 0x6C, 4};
    std::uint32_t gapTree[4] = {0, 0, 0, 1};
    std::uint32_t lastPageId = 0;
    /// Like the page map's address, counted from the first page.
    std::uint64_t lastPageEnd = 0;
    std::uint64_t copyAddress = 0;
    std::uint32_t gapCount = 0;
    std::uint32_t pageCount = 0;
    std::uint32_t alignments[3] = {0x20, 0x80, 0x40};
    std::uint32_t pageMapId = 0;
    std::uint64_t pageMapAddress = 0;
    std::uint32_t sectionMapId = 0;
    std::uint32_t pageArraySize = 0;
    std::uint32_t gapArraySize = 0;
    std::uint32_t crc = 0;
};
#pragma pack(pop)

// size is the length after decompression, storedSize the length in the file.
struct MapPageHeader {
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    std::uint32_t storedSize = 0;
    std::uint32_t storage = kCompressed;
    std::uint32_t sum = 0;
};

// Exactly 32 bytes, so that masked() can treat it as eight words. offset is the place of the
// decompressed page in its section.
struct DataPageHeader {
    std::uint32_t type = kDataPageType;
    std::uint32_t sectionNumber = 0;
    std::uint32_t storedSize = 0;
    std::uint32_t pageSize = 0;
    std::uint64_t offset = 0;
    std::uint32_t headerSum = 0;
    std::uint32_t dataSum = 0;
};

struct PageMapEntry {
    /// Negative for a gap, which four more numbers follow.
    std::int32_t id = 0;
    std::uint32_t size = 0;
};

struct SectionMapHeader {
    std::uint32_t count = 0;
    std::uint32_t defaults[3] = {kCompressed, kPageCapacity, 0};
    std::uint32_t capacity = 0;
};

// In the section map, pageCount SectionPage records follow the entry. size is the true length of
// the section; its pages together may hold more.
struct SectionEntry {
    std::uint64_t size = 0;
    std::uint32_t pageCount = 0;
    std::uint32_t pageCapacity = kPageCapacity;
    std::uint32_t fixed = 1;
    std::uint32_t storage = kCompressed;
    std::uint32_t number = 0;
    std::uint32_t encryption = 0;
    char name[64] = {};
};

struct SectionPage {
    std::int32_t id = 0;
    std::uint32_t storedSize = 0;
    std::uint64_t offset = 0;
};

/// Masks the file header and fills the ends of pages.
QByteArray noise(qsizetype size)
{
    // The state starts at 1 on each call, so equal lengths give equal bytes, and masking a second
    // time restores the original.
    QByteArray bytes(size, Qt::Uninitialized);
    std::uint64_t state = 1;
    for (char& byte : bytes) {
        state = dwgNextRandom(state);
        byte = char(state >> 16);
    }
    return bytes;
}

QByteArray maskedByNoise(QByteArrayView bytes)
{
    QByteArray result = noise(bytes.size());
    std::ranges::transform(bytes, result, result.begin(), std::bit_xor<char>());
    return result;
}

DataPageHeader masked(const DataPageHeader& header, std::uint64_t address)
{
    // XOR with the same value undoes itself, so this both masks and unmasks. The value depends on
    // the page's address in the file, so a page that is moved must have its header masked anew.
    auto words = std::bit_cast<std::array<std::uint32_t, 8>>(header);
    for (std::uint32_t& word : words)
        word ^= 0x4164536B ^ std::uint32_t(address);
    return std::bit_cast<DataPageHeader>(words);
}

std::uint32_t crcOf(FileHeader header)
{
    // The header came by value, so its checksum field can be zeroed here without touching the
    // caller's; writer and reader both compute it that way.
    header.crc = 0;
    return dwgCrc32(bytesOf(header));
}

std::uint32_t sumOf(MapPageHeader header, QByteArrayView stored)
{
    // The sum of the header, with its own field at zero, is the starting value for the sum of the
    // stored bytes.
    header.sum = 0;
    return dwgPageSum(stored, dwgPageSum(bytesOf(header), 0));
}

class Reader {
public:
    Reader(const QByteArray& file, DwgContainer& container, DwgDamage& damage)
        : m_file(file), m_container(container), m_damage(damage)
    {}

    void readByMaps()
    {
        const FileHeader header = fileHeader();
        // The page map has to be read first: the header names the section map only by its page id,
        // which m_addresses turns into an address.
        readPageMap(mapPage(kFirstPageAddress + header.pageMapAddress, kPageMapType));
        const QByteArray sectionMap = mapPage(m_addresses[header.sectionMapId], kSectionMapType);
        ByteCursor in(sectionMap);
        for (auto count = in.read<SectionMapHeader>().count; count > 0; --count)
            readSection(in);
    }

    /// Data pages name their section's number and their place in it, so they can be put together without the maps.
    void readByScanning()
    {
        std::map<std::uint32_t, QByteArray> found;
        const std::uint64_t size = m_file.size();
        // The writer starts pages only at multiples of 0x20, so only those places are tried. Each
        // is unmasked with its own address, which brings out kDataPageType where a data page
        // begins.
        for (std::uint64_t at = kFirstPageAddress; at + sizeof(DataPageHeader) <= size; at += kPageAlignment) {
            const DataPageHeader header = masked(cursorAt(at).read<DataPageHeader>(), at);
            QByteArray& section = found[header.type == kDataPageType ? header.sectionNumber : 0];
            // This bounds the growth of a section: an offset more than 64 pages beyond the bytes
            // found so far would otherwise make the next step allocate all the space up to it.
            if (header.type != kDataPageType || header.offset > std::uint64_t(section.size()) + 64 * kPageCapacity)
                continue;
            // Pages may turn up in any order, so the section grows only when this one reaches past
            // its end. A first find at offset 0x7400 makes it 0xE800 long, with zeros where the
            // page before belongs.
            section.append(std::max<qsizetype>(0, header.offset + kPageCapacity - section.size()), '\0');
            try {
                decompress2004(m_file.mid(at + sizeof header, header.storedSize),
                               {section.data() + header.offset, kPageCapacity});
            } catch (const OdError&) {
                // The page is damaged or was never compressed; what came before the fault stays.
            }
        }
        for (const auto& [number, section] : found) {
            if (const QString name = sectionNameByContent(section); !name.isEmpty())
                m_container.sections[name] = section;
        }
        // With its first page lost, the section of objects is known only as the largest.
        const auto largest = std::ranges::max_element(found, {}, [](const auto& entry) { return entry.second.size(); });
        // try_emplace leaves a section of objects that is already there as it is.
        if (largest != found.end())
            m_container.sections.try_emplace(DwgSection::kObjects, largest->second);
    }

private:
    ByteCursor cursorAt(std::uint64_t address) const
    {
        ByteCursor in(m_file);
        in.seek(address);
        return in;
    }

    FileHeader fileHeader() const
    {
        const QByteArray bytes = maskedByNoise(cursorAt(sizeof(DwgPagedFileStart)).bytes(sizeof(FileHeader)));
        const auto header = ByteCursor(bytes).read<FileHeader>();
        m_damage.checkSum("En-tête du fichier", header.crc == crcOf(header));
        return header;
    }

    QByteArray mapPage(std::uint64_t address, std::uint32_t type) const
    {
        ByteCursor in = cursorAt(address);
        const auto header = in.read<MapPageHeader>();
        // This also catches an id that the page map does not list: m_addresses then gives 0, and
        // no map page begins at the start of the file.
        if (header.type != type)
            throw OdError(eDamagedFile, "Table introuvable");
        const QByteArrayView stored = in.bytes(header.storedSize);
        m_damage.checkSum("Table des pages", header.sum == sumOf(header, stored));
        // The size comes from the file, so it is checked before memory is set aside for it.
        checkInflatedSize(header.size, m_file);
        QByteArray bytes(header.size, '\0');
        decompress2004(stored, {bytes.data(), header.size});
        return bytes;
    }

    void readPageMap(const QByteArray& pageMap)
    {
        // Addresses come from adding up the sizes, gaps included: with sizes 0x420 and 0x1000, the
        // first page begins at 0x100, the second at 0x520 and the third at 0x1520.
        std::uint64_t address = kFirstPageAddress;
        for (ByteCursor in(pageMap); in.remaining() >= sizeof(PageMapEntry);) {
            const auto entry = in.read<PageMapEntry>();
            if (entry.id < 0)
                in.skip(4 * sizeof(std::uint32_t));
            m_addresses[entry.id] = address;
            address += entry.size;
        }
    }

    void readSection(ByteCursor& in)
    {
        const auto entry = in.read<SectionEntry>();
        const QString name = QString::fromLatin1(entry.name, qstrnlen(entry.name, sizeof entry.name));
        // The running total bounds all sections together. A huge size could make it wrap round to
        // a small number, so the size itself is checked as well.
        checkInflatedSize(m_inflatedSize += entry.size, m_file);
        checkInflatedSize(entry.size, m_file);
        checkInflatedSize(entry.pageCapacity, m_file);
        // Pages of nothing but zeros are left out of the file, and the last page runs past the section's end.
        QByteArray bytes(entry.size + entry.pageCapacity, '\0');
        for (std::uint32_t i = 0; i < entry.pageCount; ++i) {
            const auto page = in.read<SectionPage>();
            // bytes is one page longer than the section, so an offset up to entry.size leaves room
            // for a whole page. The record has been read by now, so skipping it leaves the cursor
            // at the next one.
            if (page.offset > entry.size)
                continue;
            try {
                readPage(page, entry.storage, name, {bytes.data() + page.offset, entry.pageCapacity});
            } catch (const OdError&) {
                m_damage.noteLoss(QString("%1, page %2").arg(name).arg(i + 1), "Données endommagées", "Lue en partie");
            }
        }
        bytes.truncate(entry.size);
        if (!name.isEmpty())
            m_container.sections[name] = bytes;
    }

    void readPage(const SectionPage& page, std::uint32_t storage, const QString& name, std::span<char> target)
    {
        const std::uint64_t address = m_addresses[page.id];
        ByteCursor in = cursorAt(address);
        const DataPageHeader header = masked(in.read<DataPageHeader>(), address);
        const QByteArrayView stored = in.bytes(page.storedSize);
        // dataSum covers the bytes as stored, so it is compared before they are decompressed.
        m_damage.checkSum(name, header.dataSum == dwgPageSum(stored, 0));
        if (storage == kCompressed)
            decompress2004(stored, target);
        else
            std::copy_n(stored.begin(), std::min<std::size_t>(stored.size(), target.size()), target.begin());
    }

    const QByteArray& m_file;
    DwgContainer& m_container;
    DwgDamage& m_damage;
    std::map<std::int32_t, std::uint64_t> m_addresses;
    std::uint64_t m_inflatedSize = 0;
};

class Writer {
public:
    QByteArray write(const DwgContainer& container)
    {
        std::map<QString, std::uint32_t> addresses;
        // Sorted from the highest section number down, which becomes the order of the section map.
        std::map<std::uint32_t, QByteArray, std::greater<>> entries;
        for (const DwgSectionPlan& plan : planSections(container)) {
            // The section's bytes begin behind the page header that writeSection is about to
            // append, so the address is noted before the file grows.
            const std::uint32_t address = addresses[plan.name] = m_file.size() + sizeof(DataPageHeader);
            const bool isPreview = plan.name == DwgSection::kPreview;
            entries[plan.number] = writeSection(plan, isPreview ? writePreview(container.previewPicture, address)
                                                                : container.section(plan.name));
        }

        // The count includes one entry without name or pages, which comes first in the map;
        // readSection drops it for its empty name.
        const std::uint32_t count = entries.size() + 1;
        QByteArray sectionMap;
        appendBytes(sectionMap, SectionMapHeader{.count = count, .capacity = count});
        appendBytes(sectionMap, SectionEntry{});
        for (const auto& [number, entry] : entries)
            sectionMap += entry;

        // The maps must be in m_file before the header is appended as the copy at the end. The
        // same bytes then overwrite the beginning, length for length, so no address shifts.
        const QByteArray header = maskedByNoise(bytesOf(writeMaps(sectionMap)));
        m_file += header;
        QByteArray start;
        appendBytes(start, pagedFileStartOf(container, addresses));
        start += header;
        return m_file.replace(0, start.size(), start);
    }

private:
    /// Returns the section's entry in the section map.
    QByteArray writeSection(const DwgSectionPlan& plan, const QByteArray& bytes)
    {
        SectionEntry entry{.size = std::uint64_t(bytes.size()), .number = plan.number};
        qstrncpy(entry.name, plan.name.toLatin1(), sizeof entry.name);
        // A plain section is stored as a single page. Rounding up from size + 1 keeps the capacity
        // above the size, so the loop runs at most once: 100 bytes get 128, and 128 get 256.
        if (plan.isPlain) {
            entry.storage = kStored;
            entry.pageCapacity = roundedUp(bytes.size() + 1, 0x80);
        }
        QByteArray pages;
        // A section of 30,000 bytes becomes two pages at offsets 0 and 29,696. The second has only
        // 304 bytes of data and is filled with zeros to the full capacity before compression.
        for (qsizetype offset = 0; offset < bytes.size(); offset += entry.pageCapacity, ++entry.pageCount) {
            const QByteArray page = bytes.mid(offset, entry.pageCapacity).leftJustified(entry.pageCapacity, '\0');
            appendBytes(pages, writeDataPage(plan.number, offset, plan.isPlain ? page : compress2004(page)));
        }
        // The entry goes in front only now, because the loop has been counting its pages.
        return pages.prepend(bytesOf(entry));
    }

    SectionPage writeDataPage(std::uint32_t sectionNumber, std::uint64_t offset, const QByteArray& stored)
    {
        DataPageHeader header{.sectionNumber = sectionNumber, .offset = offset};
        header.storedSize = stored.size();
        // 1,000 stored bytes make 1,032 with the header and are rounded up to 1,056, so 24 bytes
        // of noise follow. The rounding puts the next page at an address that readByScanning
        // tries.
        header.pageSize = roundedUp(sizeof header + stored.size(), kPageAlignment);
        header.dataSum = dwgPageSum(stored, 0);
        // headerSum covers the header with dataSum already in it and its own field at zero, and it
        // starts from dataSum, so it has to come second.
        header.headerSum = dwgPageSum(bytesOf(header), header.dataSum);
        // The mask needs the address where this header will stand, which is the file's length
        // before the append.
        appendBytes(m_file, masked(header, m_file.size()));
        m_file += stored + noise(header.pageSize - sizeof header - stored.size());
        appendBytes(m_pageMap, PageMapEntry{++m_pageCount, header.pageSize});
        return {m_pageCount, header.storedSize, offset};
    }

    /// Both maps are given room to spare, because the page map lists its own size.
    static std::uint32_t mapPageSize(qsizetype size)
    {
        // For 1,000 bytes this is 1,000 + 125 + 40 + 64 = 1,229, rounded up to 1,248. The two
        // headers are the one in front and the empty one that closes the page.
        return roundedUp(size + size / 8 + 2 * sizeof(MapPageHeader) + 0x40, kPageAlignment);
    }

    void writeMapPage(std::uint32_t type, const QByteArray& bytes)
    {
        const QByteArray stored = compress2004(bytes);
        MapPageHeader header{type, std::uint32_t(bytes.size()), std::uint32_t(stored.size())};
        header.sum = sumOf(header, stored);
        appendBytes(m_file, header);
        m_file += stored;
        appendBytes(m_file, MapPageHeader{type}); // an empty header closes the page
    }

    FileHeader writeMaps(const QByteArray& sectionMap)
    {
        FileHeader header;
        // The two maps count as pages, but their ids skip two numbers: after 10 data pages the
        // count is 12, the section map has id 13 and the page map 14.
        header.pageCount = m_pageCount + 2;
        header.sectionMapId = m_pageCount + 3;
        header.pageMapId = header.lastPageId = header.pageArraySize = m_pageCount + 4;

        const std::uint32_t sectionMapSize = mapPageSize(sectionMap.size());
        // The page map lists both maps, so both sizes must be settled before it is compressed. Its
        // length is reckoned with the two entries that are appended just below.
        const std::uint32_t pageMapSize = mapPageSize(m_pageMap.size() + 2 * sizeof(PageMapEntry));
        appendBytes(m_pageMap, PageMapEntry{std::int32_t(header.sectionMapId), sectionMapSize});
        appendBytes(m_pageMap, PageMapEntry{std::int32_t(header.pageMapId), pageMapSize});

        const qsizetype pageMapAddress = m_file.size() + sectionMapSize;
        writeMapPage(kSectionMapType, sectionMap);
        // Noise fills the section map's page up to the size its entry gives, so the page map lands
        // at the address worked out above.
        m_file += noise(pageMapAddress - m_file.size());
        writeMapPage(kPageMapType, m_pageMap);

        // This address counts from the first page, but copyAddress counts from the start of the
        // file, where write() appends the copy next. The checksum comes last because it covers all
        // the other fields.
        header.pageMapAddress = pageMapAddress - kFirstPageAddress;
        header.lastPageEnd = header.pageMapAddress + pageMapSize;
        header.copyAddress = m_file.size();
        header.crc = crcOf(header);
        return header;
    }

    // Keeps room for the file's start and header, which write() puts in at the end.
    QByteArray m_file = noise(kFirstPageAddress);
    QByteArray m_pageMap;
    // Doubles as the id of the page written last, so ids begin at 1.
    std::int32_t m_pageCount = 0;
};

} // namespace

void readLayout2004(const QByteArray& file, DwgContainer& container, DwgDamage& damage)
{
    Reader reader(file, container, damage);
    readOrSearchPages(
        damage, [&] { reader.readByMaps(); }, [&] { reader.readByScanning(); });
}

QByteArray writeLayout2004(const DwgContainer& container)
{
    // A Writer gathers one file in its fields, so each drawing gets a new one.
    return Writer().write(container);
}
