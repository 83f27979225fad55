// 2007: pages and maps as in 2004, but with another compression, Reed-Solomon codes and 64-bit checksums.
// Pages have no header of their own. The file header and both maps are stored twice.
#include "drawing/database/files/ByteCursor.h"
#include "drawing/formats/dwg/DwgDamage.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"
#include "drawing/formats/dwg/container/DwgLayouts.h"
#include "drawing/formats/dwg/container/Lz2007.h"
#include "drawing/formats/dwg/container/ReedSolomon.h"
#include "drawing/formats/dwg/sections/DwgPreview.h"

#include <algorithm>

namespace {

using u64 = std::uint64_t;

// Reads and writes drawings whose sections are cut into pages that are compressed and put into
// Reed-Solomon blocks. The reader decodes the header, builds m_pages from the page map and follows
// the section map to each section's pages; scanning finds pages through m_pages alone, so the page
// map must have been read before. The writer keeps room for two page maps in front, appends the
// data pages and two section maps, fills that room and finishes with the header. Padding and keys
// come from one fixed random table, so the order in which keys are drawn shapes the file.
constexpr qsizetype kHeaderPageSize = 0x400;
constexpr qsizetype kHeaderBlocks = 3;
constexpr qsizetype kFirstPageAddress = sizeof(DwgPagedFileStart) + kHeaderPageSize;
constexpr qsizetype kPageAlignment = 0x20;
constexpr qsizetype kDataAlignment = 8;
constexpr qsizetype kPageCapacity = 0xF800;
constexpr u64 kPlain = 1;
constexpr u64 kInterleaved = 4;

// These 32 bytes stand uncompressed before the header, so that the reader learns from storedSize
// how much to read and whether to decompress it.
struct HeaderPrefix {
    u64 keyCrc = 0;
    u64 key = 0;
    u64 storedCrc = 0;
    /// Negative when the header is not compressed.
    std::int32_t storedSize = 0;
    std::int32_t unused = 0;
};

// 34 values of eight bytes leave no padding, so the header goes to and from the file as 272 raw
// bytes in this order.
struct FileHeader {
    u64 headerSize = 0x70;
    u64 fileSize = 0;
    u64 pageMapStoredCrc = 0;
    u64 pageMapRepeats = 0;
    u64 pageMapSeed = 0;
    /// Addresses are counted from the first page.
    u64 pageMapCopyAddress = 0;
    u64 pageMapCopyId = 0;
    u64 pageMapAddress = 0;
    u64 pageMapId = 0;
    u64 copyAddress = 0;
    u64 pageMapStoredSize = 0;
    u64 pageMapSize = 0;
    u64 pageCount = 0;
    u64 lastPageId = 0;
    u64 alignments[2] = {0x20, 0x40};
    u64 pageMapCrc = 0;
    u64 defaults[3] = {kPageCapacity, kInterleaved, 1};
    u64 sectionCount = 0;
    u64 sectionMapCrc = 0;
    u64 sectionMapStoredSize = 0;
    u64 sectionMapCopyId = 0;
    u64 sectionMapId = 0;
    u64 sectionMapSize = 0;
    u64 sectionMapStoredCrc = 0;
    u64 sectionMapRepeats = 0;
    u64 sectionMapSeed = 0;
    u64 streamVersion = 0x60100;
    u64 crcSeed = 0;
    u64 hiddenCrcSeed = 0;
    u64 randomSeed = 0;
    u64 crc = 0;
};

// A page's address is not stored; it is the sum of the sizes listed before it.
struct PageMapEntry {
    u64 size = 0;
    std::int64_t id = 0;
};

// In the section map the name follows the entry, nameBytes long in UTF-16, and after it come
// pageCount SectionPage records.
struct SectionEntry {
    u64 size = 0;
    u64 pageCapacity = kPageCapacity;
    u64 encryption = 0;
    u64 nameHash = 0;
    u64 nameBytes = 0;
    u64 unused = 0;
    u64 encoding = kInterleaved;
    u64 pageCount = 0;
};

// size is the page's length before compression and storedSize the length after it; equal values
// mean that it is stored as it is. sum covers the data itself, storedCrc the stored bytes.
struct SectionPage {
    u64 offset = 0;
    u64 capacity = 0;
    std::int64_t id = 0;
    u64 size = 0;
    u64 storedSize = 0;
    u64 sum = 0;
    u64 storedCrc = 0;
};

u64 pageCrc(QByteArrayView bytes)
{
    // The length goes into the seed, so the checksum must be taken over the exact bytes, without
    // their padding.
    return dwgMirroredCrc64(bytes, dwgPageSeed(bytes.size()));
}

u64 headerCrc(QByteArrayView bytes)
{
    return dwgCrc64(bytes, dwgHeaderSeed(bytes.size()));
}

/// Data is compressed exactly when that makes it shorter.
QByteArray deflated(const QByteArray& bytes)
{
    // Eight bytes or fewer are left as they are. A result that is not shorter is thrown away,
    // because inflate tells the two forms apart by length alone.
    const QByteArray compressed = bytes.size() > kDataAlignment ? compress2007(bytes) : bytes;
    return compressed.size() < bytes.size() ? compressed : bytes;
}

void inflate(QByteArrayView stored, std::span<char> target)
{
    // Fewer stored bytes than the target holds means compressed data: 60 bytes for a target of 100
    // are decompressed, while 100 or more are copied and the surplus is ignored.
    if (std::size_t(stored.size()) < target.size())
        decompress2007(stored, target);
    else
        std::copy_n(stored.begin(), target.size(), target.begin());
}

class Reader {
public:
    Reader(const QByteArray& file, DwgContainer& container, DwgDamage& damage)
        : m_file(file), m_container(container), m_damage(damage)
    {}

    void readByMaps()
    {
        const FileHeader header = fileHeader();
        const QByteArray pageMap = mapPage(kFirstPageAddress + header.pageMapAddress, header.pageMapStoredSize,
                                           header.pageMapSize, header.pageMapRepeats);
        // The addresses have to be worked out before the section map is read, since the header
        // names that map only by its page id.
        u64 address = kFirstPageAddress;
        for (ByteCursor in(pageMap); !in.atEnd();) {
            const auto entry = in.read<PageMapEntry>();
            m_pages[entry.id] = {address, entry.size};
            address += entry.size;
        }
        const QByteArray sectionMap = mapPage(m_pages[header.sectionMapId].address, header.sectionMapStoredSize,
                                              header.sectionMapSize, header.sectionMapRepeats);
        for (ByteCursor in(sectionMap); in.remaining() >= sizeof(SectionEntry);)
            readSection(in);
    }

    /// With the page map alone: every page is decompressed, and those that start no known section follow the last.
    void readByScanning()
    {
        QString name = DwgSection::kObjects;
        // The pages come in the order of their ids, and the writer numbers them as it appends
        // them, so the pages of one section are met in sequence.
        for (const auto& [id, place] : m_pages) {
            // The subtraction is reached only when the address lies within the file, so huge
            // values cannot make it wrap round.
            if (place.address > u64(m_file.size()) || place.size > m_file.size() - place.address)
                continue;
            QByteArray page(kPageCapacity, '\0');
            const QByteArray stored = ReedSolomon::forData().deinterleave(m_file.mid(place.address, place.size));
            try {
                inflate(stored, {page.data(), kPageCapacity});
            } catch (const OdError&) {
                // Without its stored size, a short page is read on into its padding; what came before stays.
            }
            if (const QString started = sectionNameByContent(page); !started.isEmpty())
                name = started;
            // Each page adds its full 0xF800 bytes, short ones included, so the section is
            // measured after every append.
            checkInflatedSize(m_container.sections[name].append(page).size(), m_file);
        }
    }

private:
    struct Place {
        u64 address = 0;
        u64 size = 0;
    };

    QByteArrayView bytesAt(u64 address, u64 size) const
    {
        ByteCursor in(m_file);
        in.seek(address);
        return in.bytes(size);
    }

    QByteArray decoded(const ReedSolomon& code, u64 address, u64 storedSize, u64 repeats) const
    {
        // These limits keep the product below from overflowing, and the + 1 avoids a division by
        // zero when nothing is stored. In a file of 1,000 bytes, 99 stored bytes may be repeated
        // at most 10 times.
        if (storedSize > u64(m_file.size()) || repeats == 0 || repeats > u64(m_file.size()) / (storedSize + 1))
            throw OdError(eEndOfFile);
        // The copies are interleaved over all the blocks together, so every block is needed
        // although only the first copy is kept. The rounding matches the writer, which pads each
        // copy to eight bytes before repeating it.
        const qsizetype blocks = code.blockCount(roundedUp(storedSize, kDataAlignment) * repeats);
        return code.deinterleave(bytesAt(address, blocks * ReedSolomon::kBlockSize)).left(storedSize);
    }

    FileHeader fileHeader() const
    {
        const ReedSolomon& code = ReedSolomon::forMaps();
        const QByteArray data =
            code.deinterleave(bytesAt(sizeof(DwgPagedFileStart), kHeaderBlocks * ReedSolomon::kBlockSize));
        ByteCursor in(data);
        const auto prefix = in.read<HeaderPrefix>();
        // Without a positive size the header is stored as it is: its full length is read, and
        // inflate then copies it.
        const QByteArrayView stored = in.bytes(prefix.storedSize > 0 ? prefix.storedSize : sizeof(FileHeader));
        m_damage.checkSum("En-tête du fichier", prefix.storedCrc == headerCrc(stored));
        FileHeader header;
        inflate(stored, {reinterpret_cast<char*>(&header), sizeof header});
        return header;
    }

    QByteArray mapPage(u64 address, u64 storedSize, u64 size, u64 repeats) const
    {
        checkInflatedSize(size, m_file);
        QByteArray bytes(size, '\0');
        inflate(decoded(ReedSolomon::forMaps(), address, storedSize, repeats), {bytes.data(), size});
        return bytes;
    }

    void readSection(ByteCursor& in)
    {
        const auto entry = in.read<SectionEntry>();
        const QByteArrayView wideName = in.bytes(entry.nameBytes);
        // The name is UTF-16 with its terminator. Dropping the zero bytes leaves one byte for each
        // Latin-1 character, so the bytes A 0 B 0 0 0 become AB.
        const QString name = QString::fromLatin1(wideName.toByteArray().replace('\0', QByteArrayView()));
        checkInflatedSize(entry.size, m_file);
        // After the single size, the total of all sections is checked too, so that many modest
        // entries cannot add up to too much.
        checkInflatedSize(m_inflatedSize += entry.size, m_file);
        QByteArray bytes(entry.size, '\0');
        for (u64 i = 0; i < entry.pageCount; ++i) {
            const auto page = in.read<SectionPage>();
            try {
                readPage(page, entry.encoding, name, bytes);
            } catch (const OdError&) {
                m_damage.noteLoss(QString("%1, page %2").arg(name).arg(i + 1), "Données endommagées", "Lue en partie");
            }
        }
        if (!name.isEmpty())
            m_container.sections[name] = bytes;
    }

    void readPage(const SectionPage& page, u64 encoding, const QString& name, QByteArray& section)
    {
        if (page.offset > u64(section.size()))
            return;
        checkInflatedSize(page.size, m_file);
        const u64 address = m_pages[page.id].address;
        // Plain pages keep their data in one piece with the parity behind it, so the stored bytes
        // can be taken directly.
        const QByteArray stored = encoding == kInterleaved
                                      ? decoded(ReedSolomon::forData(), address, page.storedSize, 1)
                                      : bytesAt(address, page.storedSize).toByteArray();
        const qsizetype size = section.size();
        // The last page may run past the section's end, so the section is lengthened before the
        // page is inflated into it. The span is made afterwards, because resizing can move the
        // bytes.
        section.resize(std::max<qsizetype>(size, page.offset + page.size));
        const std::span<char> target(section.data() + page.offset, page.size);
        inflate(stored, target);
        // This sum covers the data after decompression, so it can be compared only now.
        m_damage.checkSum(name, page.sum == dwgPageSum2007({target.data(), qsizetype(target.size())}));
        section.truncate(size);
    }

    const QByteArray& m_file;
    DwgContainer& m_container;
    DwgDamage& m_damage;
    std::map<std::int64_t, Place> m_pages;
    u64 m_inflatedSize = 0;
};

/// The numbers that a file's random seed stands for: the first fill the gaps of pages, later ones are keys.
class RandomTable {
public:
    static constexpr u64 kSeed = 0x5465737361724956;

    RandomTable()
    {
        // The whole seed gives the first word and its upper half the second. Each further word is
        // computed from the one before, so the table is the same for every file.
        m_words[0] = std::uint32_t(dwgNextRandom(kSeed));
        m_words[1] = std::uint32_t(dwgNextRandom(kSeed >> 32));
        for (std::uint32_t i = 2; i < m_words.size(); ++i)
            m_words[i] = (m_words[i - 1] >> 30 ^ m_words[i - 1]) * 0x6C078965 + i;
    }

    QByteArray padded(QByteArray bytes, qsizetype size) const
    {
        // Each round starts again at the first word and adds at most 512 bytes: going from 1,000
        // to 1,600 takes 512 bytes and then 88. Input that is long enough comes back unchanged.
        while (bytes.size() < size)
            bytes.append(bytesOf(m_words).first(std::min(kPaddingWords * 4, size - bytes.size())));
        return bytes;
    }

    u64 nextKey()
    {
        // A key takes two words, the lower half first. The 64 words behind the padding are enough
        // for 32 keys, and writing one file draws seven.
        m_next += 2;
        return m_words[m_next - 2] | u64(m_words[m_next - 1]) << 32;
    }
    /// The seed of the checksums, which is zero, hidden in ten bits of a key.
    u64 nextHiddenSeed() { return nextKey() & 0xF7DF7DF7DF7DF7DF; }

private:
    static constexpr qsizetype kPaddingWords = 128;

    std::array<std::uint32_t, 192> m_words;
    std::size_t m_next = kPaddingWords;
};

u64 turned(u64 value, u64 control)
{
    // Only the lowest five bits of control count, so the turn is 0 to 31 places: a control of 33
    // turns by one place and makes 2 out of 1.
    return std::rotl(value, int(control & 31));
}

/// Two keys and their checksums, which close the header's page.
std::array<u64, 5> checkData(RandomTable& random)
{
    const u64 first = random.nextKey();
    const u64 second = random.nextKey();
    std::array<u64, 8> words{turned(first, second)};
    // Each word is turned by the word just before it, so the loop has to run upwards. The keys
    // come in again at words 2 and 4.
    for (std::size_t i = 1; i < words.size(); ++i)
        words[i] = turned(i == 2 ? second : i == 4 ? first : words[i - 1], words[i - 1]);
    const u64 crc = dwgCrc64(bytesOf(words), ~second);

    const u64 sources[] = {first, crc, second, crc, first, crc, second};
    // This round overwrites words 1 to 7 and keeps word 0 from the first round, so the first
    // source is not used. Word 7 lies past the list and is made from word 6.
    for (std::size_t i = 1; i < words.size(); ++i)
        words[i] = turned(i < std::size(sources) ? sources[i] : words[i - 1], words[i - 1]);
    return {crc, dwgMirroredCrc64(bytesOf(words), ~first), first, second, random.nextHiddenSeed()};
}

class Writer {
public:
    QByteArray write(const DwgContainer& container)
    {
        // The page map comes first but is made last, so room is kept for it by the number of pages to come.
        const std::vector<DwgSectionPlan> plans = planSections(container);
        // A section needs at most one page more than its size divided by the capacity; the other
        // four are the two page maps and two section maps. Too high an estimate only leaves room
        // for more copies of the map.
        qsizetype mostPages = plans.size() + 4;
        for (const auto& [name, bytes] : container.sections)
            mostPages += bytes.size() / kPageCapacity;
        m_pageMapRoom = mapPageSize(mostPages * sizeof(PageMapEntry));
        m_file.fill('\0', kFirstPageAddress + 2 * m_pageMapRoom);

        std::map<QString, std::uint32_t> addresses;
        std::map<std::uint32_t, QByteArray, std::greater<>> entries;
        for (const DwgSectionPlan& plan : plans) {
            // Pages have no header here, so the section's bytes begin right at the current end of
            // the file.
            const std::uint32_t address = addresses[plan.name] = m_file.size();
            const bool isPreview = plan.name == DwgSection::kPreview;
            entries[plan.number] = writeSection(plan, isPreview ? writePreview(container.previewPicture, address)
                                                                : container.section(plan.name));
        }
        QByteArray sectionMap;
        for (const auto& [number, entry] : entries)
            sectionMap += entry;
        appendBytes(sectionMap, SectionEntry{});
        m_header.sectionCount = entries.size() + 1;
        // Some readers take a section of ten times the file's size for damage, so such a file is filled up.
        writeSectionMap(sectionMap, container.section(DwgSection::kObjects).size() / 10);
        writePageMap();

        // The copy's address is noted before the copy is appended, while fileSize already counts
        // it. Both must be set before headerPage, whose checksum covers them.
        m_header.copyAddress = m_file.size() - kFirstPageAddress;
        m_header.fileSize = m_file.size() + kHeaderPageSize;
        const QByteArray header = headerPage();
        m_file += header;
        QByteArray start;
        appendBytes(start, pagedFileStartOf(container, addresses));
        return m_file.replace(0, kFirstPageAddress, start + header);
    }

private:
    struct MapPage {
        QByteArray page;
        u64 storedSize, storedCrc, repeats;
    };

    static qsizetype mapPageSize(qsizetype size)
    {
        // There is room for at least two copies of the map. deflated never lengthens its input, so
        // mapPage can always fit one in.
        const qsizetype blocks = ReedSolomon::forMaps().blockCount(2 * roundedUp(size, kDataAlignment));
        return std::max(kHeaderPageSize, roundedUp(blocks * ReedSolomon::kBlockSize, kPageAlignment));
    }

    QByteArray inWholeBlocks(const ReedSolomon& code, const QByteArray& bytes) const
    {
        // The code works on whole blocks, so the last one is filled up from the random table. The
        // reader cuts the filling off again by the stored size.
        return m_random.padded(bytes, code.blockCount(bytes.size()) * code.dataSize());
    }

    static QByteArray aligned(const QByteArray& bytes)
    {
        return bytes.leftJustified(roundedUp(bytes.size(), kDataAlignment), '\0');
    }

    std::int64_t addPage(const QByteArray& page, qsizetype leastSize = 0)
    {
        // 1,000 bytes make a page of 1,024. A leastSize below the page's own length, even a
        // negative one, changes nothing.
        const qsizetype size = roundedUp(std::max(page.size(), leastSize), kPageAlignment);
        m_file += m_random.padded(page, size);
        // Each page is listed as soon as it is appended, which keeps the sums of sizes in step
        // with the real addresses.
        appendBytes(m_pageMap, PageMapEntry{u64(size), ++m_lastId});
        return m_lastId;
    }

    /// Returns the section's entry in the section map.
    QByteArray writeSection(const DwgSectionPlan& plan, const QByteArray& bytes)
    {
        const ReedSolomon& code = ReedSolomon::forData();
        // At this point rest holds just the name and its terminator, which is what the hash and
        // nameBytes are taken from. The page records are added behind it later.
        QByteArray rest(reinterpret_cast<const char*>(plan.name.utf16()), 2 * (plan.name.size() + 1));
        SectionEntry entry{.size = u64(bytes.size()), .nameHash = dwgNameHash(rest), .nameBytes = u64(rest.size())};
        if (plan.isPlain) {
            entry.encoding = kPlain;
            // The capacity is above the section's size, so a plain section has at most one page:
            // 300 bytes get 384.
            entry.pageCapacity = roundedUp(bytes.size() + 1, 0x80);
        }
        for (qsizetype offset = 0; offset < bytes.size(); offset += entry.pageCapacity, ++entry.pageCount) {
            const QByteArray page = bytes.mid(offset, entry.pageCapacity);
            const QByteArray stored = plan.isPlain ? page : deflated(page);
            const QByteArray blocks = inWholeBlocks(code, aligned(stored));
            // A plain page is not interleaved: its data can be read directly at the section's
            // address, and the parity follows. It also gets room for its full capacity and four
            // bytes for each block of that.
            const std::int64_t id = plan.isPlain ? addPage(aligned(stored) + code.parity(blocks),
                                                           entry.pageCapacity + 4 * code.blockCount(entry.pageCapacity))
                                                 : addPage(code.interleave(blocks));
            // The stored size is noted without the padding, because inflate compares it with the
            // page's size to recognise compressed data.
            appendBytes(rest, SectionPage{u64(offset), entry.pageCapacity, id, u64(page.size()), u64(stored.size()),
                                          dwgPageSum2007(page), pageCrc(stored)});
        }
        return rest.prepend(bytesOf(entry));
    }

    /// A map is repeated as often as its page has room for.
    MapPage mapPage(const QByteArray& bytes, qsizetype pageSize) const
    {
        const ReedSolomon& code = ReedSolomon::forMaps();
        const QByteArray stored = deflated(bytes);
        const QByteArray once = aligned(stored);
        // This is the data room of the page's whole blocks divided by the length of one copy: room
        // for 900 bytes takes a copy of 400 twice. once is not empty, since both maps hold at
        // least one entry.
        const qsizetype repeats = pageSize / ReedSolomon::kBlockSize * code.dataSize() / once.size();
        const QByteArray page = m_random.padded(code.interleave(inWholeBlocks(code, once.repeated(repeats))), pageSize);
        return {page, u64(stored.size()), pageCrc(stored), u64(repeats)};
    }

    void writeSectionMap(const QByteArray& bytes, qsizetype leastFileSize)
    {
        const MapPage map = mapPage(bytes, mapPageSize(bytes.size()));
        m_header.sectionMapId = addPage(map.page);
        // The first map is in the file by now, so the difference is what the file still lacks.
        // With 50,000,000 bytes of objects, this page is stretched until the file has at least
        // 5,000,000.
        m_header.sectionMapCopyId = addPage(map.page, leastFileSize - m_file.size());
        m_header.sectionMapSize = bytes.size();
        m_header.sectionMapCrc = pageCrc(bytes);
        m_header.sectionMapStoredSize = map.storedSize;
        m_header.sectionMapStoredCrc = map.storedCrc;
        m_header.sectionMapRepeats = map.repeats;
        m_header.sectionMapSeed = m_random.nextHiddenSeed();
    }

    void writePageMap()
    {
        // The ids skip two numbers: after a last id of 12 the page maps get 15 and 16. Their
        // entries still come first in the map, because the pages lie first in the file and
        // addresses are sums of sizes.
        m_header.pageMapId = m_lastId + 3;
        m_header.pageMapCopyId = m_header.lastPageId = m_lastId + 4;
        QByteArray bytes;
        for (const u64 id : {m_header.pageMapId, m_header.pageMapCopyId})
            appendBytes(bytes, PageMapEntry{u64(m_pageMapRoom), std::int64_t(id)});
        bytes += m_pageMap;

        const MapPage map = mapPage(bytes, m_pageMapRoom);
        // The two pages take exactly the room that write() kept, so the pages behind them stay
        // where they are.
        m_file.replace(kFirstPageAddress, 2 * m_pageMapRoom, map.page + map.page);
        m_header.pageCount = bytes.size() / sizeof(PageMapEntry);
        // pageMapAddress stays 0, which is the first page, and the copy begins one room further
        // on.
        m_header.pageMapCopyAddress = m_pageMapRoom;
        m_header.pageMapSize = bytes.size();
        m_header.pageMapCrc = pageCrc(bytes);
        m_header.pageMapStoredSize = map.storedSize;
        m_header.pageMapStoredCrc = map.storedCrc;
        m_header.pageMapRepeats = map.repeats;
        m_header.pageMapSeed = m_random.nextHiddenSeed();
    }

    QByteArray headerPage()
    {
        // Keys are drawn one after another from the same table, so moving this call would change
        // the keys that follow.
        const std::array<u64, 5> closing = checkData(m_random);
        m_header.hiddenCrcSeed = m_random.nextHiddenSeed();
        m_header.randomSeed = RandomTable::kSeed;
        // The checksum covers the whole header with its own field still at zero, so every other
        // field must be set before this line.
        m_header.crc = headerCrc(bytesOf(m_header));
        const QByteArray stored = deflated(bytesOf(m_header).toByteArray());

        HeaderPrefix prefix{.key = m_random.nextKey(), .storedCrc = headerCrc(stored)};
        // A header that did not get shorter is marked by a negative size: 272 raw bytes are noted
        // as -272.
        prefix.storedSize = std::size_t(stored.size()) < sizeof m_header ? stored.size() : -stored.size();
        const std::array<u64, 2> keys{prefix.key, turned(prefix.key, prefix.key)};
        prefix.keyCrc = dwgCrc64(bytesOf(keys), dwgPageSeed(sizeof keys));

        const ReedSolomon& code = ReedSolomon::forMaps();
        // Prefix and header are repeated together as one unit, and the reader takes the first
        // copy.
        const QByteArray once = aligned(bytesOf(prefix).toByteArray() + stored);
        const qsizetype room = kHeaderBlocks * code.dataSize();
        const QByteArray blocks = code.interleave(m_random.padded(once.repeated(room / once.size()), room));
        // The blocks are filled up to 1,024 - 40 = 984 bytes, so that the five closing words end
        // the page exactly at 0x400.
        return m_random.padded(blocks, kHeaderPageSize - sizeof closing).append(bytesOf(closing));
    }

    RandomTable m_random;
    // Filled in step by step while the file grows; headerPage adds the last fields and the
    // checksum.
    FileHeader m_header;
    QByteArray m_file;
    // Lists the pages that addPage appends; writePageMap puts the entries of the two page maps in
    // front.
    QByteArray m_pageMap;
    qsizetype m_pageMapRoom = 0;
    /// The first two ids stand for the page maps' places.
    std::int64_t m_lastId = 2;
};

} // namespace

void readLayout2007(const QByteArray& file, DwgContainer& container, DwgDamage& damage)
{
    // Both ways of reading share one Reader, because readByScanning needs the m_pages that
    // readByMaps fills.
    Reader reader(file, container, damage);
    readOrSearchPages(
        damage, [&] { reader.readByMaps(); }, [&] { reader.readByScanning(); });
}

QByteArray writeLayout2007(const DwgContainer& container)
{
    return Writer().write(container);
}
