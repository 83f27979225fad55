/*
 * Reads and writes a small store of numbered segments that holds solid payloads by handle.
 * `Reader` finds a segment through the segment index, then goes from the data index to a record
 * header and on to the data, or to the blob segments it lists. `Writer` builds each segment in
 * memory and makes the segment index last, when all sizes are known. The structs are copied byte
 * for byte, so their packing and the widths of their fields are the file format.
 */
#include "drawing/formats/dwg/sections/DwgDataStore.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/formats/dwg/container/DwgLayouts.h"

namespace {

using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

constexpr qsizetype kSegmentAlignment = 0x80;
constexpr qsizetype kPartAlignment = 0x10;
/// In place of a record's size: the data lies in segments of its own.
constexpr u32 kInBlobs = 0xBB106BB1;
constexpr qsizetype kLargestInlineRecord = 0x40000;
// With the 48 bytes of a `SegmentHeader` and the 32 of a `BlobHeader`, a full blob segment comes
// to exactly 0x100000 bytes.
constexpr qsizetype kBlobCapacity = 0xFFFB0;
constexpr char kSolidSchemaName[] = "AcDb3DSolid_ASM_Data";

// The values are slots in the segment index. Slot 0 stays empty, and segments of records and blobs
// are numbered from `kFirstData` on.
enum SegmentId : u32 { kSegmentIndex = 1, kDataIndex, kSchemaIndex, kSchemaData, kSearch, kFirstData };

#pragma pack(push, 1)
struct StoreHeader {
    char signature[4] = {'j', 'a', 'r', 'd'};
    u32 headerSize = kSegmentAlignment;
    u32 versions[4] = {8, 2, 0, 1};
    u64 segmentIndexOffset = kSegmentAlignment;
    u32 segmentCount = 0;
    u32 schemaIndexId = kSchemaIndex;
    u32 dataIndexId = kDataIndex;
    u32 searchId = kSearch;
    u32 previousSaveId = 0;
    u64 size = 0;
};

struct SegmentHeader {
    u16 signature = 0xD5AC;
    char name[6] = {};
    u64 id = 0;
    u64 size = 0;
    u64 revision = 1;
    /// Where the names, or the records' data, start: in units of 16 bytes from the segment's start.
    u32 namesStart = 0;
    u32 dataStart = 0;
    u64 filler = 0x5555555555555555;
};

struct SegmentPlace {
    u64 offset = 0;
    u32 size = 0;
};

struct DataIndexEntry {
    u32 segmentId = 0;
    u32 offset = 0;
    u32 schema = 0;
};

struct RecordHeader {
    u32 headerSize = sizeof(RecordHeader);
    u32 revision = 1;
    u64 handle = 0;
    u32 dataOffset = 0;
};

struct BlobList {
    u64 totalSize = 0;
    u32 count = 0;
    u32 listSize = 0;
    u32 capacity = kBlobCapacity;
    u32 lastSize = 0;
    u64 unused = 0;
};

struct BlobHeader {
    u64 totalSize = 0;
    u64 offset = 0;
    u32 index = 0;
    u32 count = 0;
    u64 size = 0;
};
#pragma pack(pop)

class Reader {
public:
    explicit Reader(QByteArrayView section) : m_section(section), m_header(ByteCursor(section).read<StoreHeader>()) {}

    DwgSolidPayloads payloads() const
    {
        DwgSolidPayloads payloads;
        const std::optional<u32> schema = solidSchema();
        ByteCursor index = body(m_header.dataIndexId);
        std::size_t totalSize = 0;
        // Without the schema of solids the count is 0 and the result is empty.
        for (auto count = schema ? u32(index.read<u64>()) : 0; count > 0; --count) {
            const auto entry = index.read<DataIndexEntry>();
            if (entry.segmentId == 0 || entry.schema != *schema)
                continue;
            ByteCursor records = body(entry.segmentId);
            records.skip(entry.offset);
            const auto record = records.read<RecordHeader>();
            ByteCursor data = segment(entry.segmentId);
            // Record headers are counted from the end of the segment header, but data from the
            // segment's start: a `dataStart` of 6 and an offset of 20 lead to byte 116.
            data.seek(u64(data.read<SegmentHeader>().dataStart) * kPartAlignment + record.dataOffset);
            const u32 size = data.read<u32>();
            // Copied out because the field of a packed struct may lie unaligned, while the map
            // takes its key by reference.
            const u64 handle = record.handle;
            payloads[handle] = size == kInBlobs ? readBlobs(data) : data.bytes(size).toByteArray();
            // Several index entries may point at the same bytes. Holding the sum to the section's
            // size keeps such a file from growing without bound in memory.
            checkFits(totalSize += payloads[handle].size());
        }
        return payloads;
    }

private:
    void checkFits(std::size_t size) const
    {
        if (size > std::size_t(m_section.size()))
            throw OdError(eDamagedFile);
    }

    ByteCursor segment(u32 id) const
    {
        ByteCursor in(m_section);
        // Only the low 32 bits of the offset are used, so the sum cannot wrap round in 64 bits.
        in.seek(u32(m_header.segmentIndexOffset) + sizeof(SegmentHeader) + u64(id) * sizeof(SegmentPlace));
        const auto place = in.read<SegmentPlace>();
        in.seek(place.offset);
        // A size that reaches past the end of the section is cut to what is there.
        return ByteCursor(in.bytes(std::min<u64>(place.size, in.remaining())));
    }

    ByteCursor body(u32 id) const
    {
        ByteCursor in = segment(id);
        in.skip(sizeof(SegmentHeader));
        return in;
    }

    std::optional<u32> solidSchema() const
    {
        ByteCursor in = segment(m_header.schemaIndexId);
        // The names follow a 32-bit count, which is skipped. A schema's number is its position in
        // this list.
        in.seek(u64(in.read<SegmentHeader>().namesStart) * kPartAlignment + sizeof(u32));
        const qsizetype index = in.bytes(in.remaining()).toByteArray().split('\0').indexOf(kSolidSchemaName);
        return index < 0 ? std::nullopt : std::optional<u32>(index);
    }

    QByteArray readBlobs(ByteCursor& in) const
    {
        QByteArray data;
        for (u32 count = in.read<BlobList>().count; count > 0; --count) {
            // Each entry is a segment number and then a size; the two reads must stay in this
            // order.
            ByteCursor blob = body(in.read<u32>());
            blob.skip(sizeof(BlobHeader));
            checkFits(data.append(blob.bytes(in.read<u32>())).size());
        }
        return data;
    }

    QByteArrayView m_section;
    StoreHeader m_header;
};

template <class... Values>
QByteArray packed(const Values&... values)
{
    QByteArray bytes;
    appendBytes(bytes, values...);
    return bytes;
}

QByteArray nameList(const QByteArrayList& names)
{
    return packed(u32(names.size())) + names.join('\0') + '\0';
}

class Writer {
public:
    QByteArray write(const DwgSolidPayloads& payloads)
    {
        // Makes room for the fixed slots first, so that `reserveSegment` hands out numbers from 6
        // on.
        m_segments.resize(kFirstData);
        writeSchemas();
        writeRecords(payloads);
        writeSearchIndex(payloads);

        // The index of segments lists itself, so it is first made at its full size.
        QByteArray places(m_segments.size() * sizeof(SegmentPlace), '\0');
        setSegment(kSegmentIndex, "segidx", places);
        StoreHeader header{.segmentCount = u32(m_segments.size()), .size = kSegmentAlignment};
        places.clear();
        for (const QByteArray& segment : m_segments) {
            // `header.size` serves as the running offset. It starts at 0x80, behind the store
            // header, and ends as the size of the whole. Slot 0 is empty and takes no space, so
            // the segment index itself lands at 0x80, where `segmentIndexOffset` says it is.
            appendBytes(places, SegmentPlace{segment.isEmpty() ? 0 : header.size, u32(segment.size())});
            header.size += segment.size();
        }
        setSegment(kSegmentIndex, "segidx", places);
        return packed(header).leftJustified(kSegmentAlignment, '\0') + m_segments.join();
    }

private:
    void setSegment(u32 id, const char* name, QByteArray body, const QByteArray& names = {},
                    const QByteArray& data = {})
    {
        SegmentHeader header{.id = id};
        // Copies six characters and no terminator, so every name passed here needs at least six.
        std::memcpy(header.name, name, sizeof header.name);
        if (!names.isEmpty() || !data.isEmpty()) {
            // The start is filed in units of 16 bytes, so the body is filled up first. Two record
            // headers take 40 bytes, grow to 48, and with the 48 of the segment header give a
            // start of 6.
            body = body.leftJustified(roundedUp(body.size(), kPartAlignment), data.isEmpty() ? 's' : 'b');
            const u32 start = (sizeof header + body.size()) / kPartAlignment;
            header.namesStart = data.isEmpty() ? start : 0;
            header.dataStart = data.isEmpty() ? 0 : start;
            body += names + data;
        }
        header.size = roundedUp(sizeof header + body.size(), kSegmentAlignment);
        m_segments[id] = (packed(header) + body).leftJustified(header.size, 'p');
    }

    u32 reserveSegment()
    {
        // The slot is claimed before its contents exist, so a data segment can reserve blob
        // segments while it is still being filled.
        m_segments.emplace_back();
        return m_segments.size() - 1;
    }

    /// The solids' schema comes first. The other four describe its attributes, whose values open the segment.
    void writeSchemas()
    {
        enum : u32 { kBool = 1, kByte = 7, kHandle = 10, kBinary = 15 };
        // `name` is a position in the name list of the schema data below: 2 is
        // `AcDbDs::TreatedAsObjectData`. Both must change together.
        const auto attribute = [](u32 name) { return packed(u16(0), u16(1), u32(0), name, kBool, u16(0)); };
        const QByteArray schemas[] = {packed(u16(2), u64(0), u64(1), u16(2), u32(0), u32(0), kHandle, u16(2), u64(2),
                                             u64(3), u32(0), u32(1), kBinary, u16(0)),
                                      attribute(2), attribute(3), attribute(4),
                                      packed(u16(0), u16(1), u32(8), u32(5), kByte, u32(1), u16(1), char(0))};

        QByteArray data;
        QByteArray attributeIndex = packed(u64(0x0AF10C), u64(4));
        for (u32 schema = 1; schema < std::size(schemas); ++schema) {
            // Each value takes 8 bytes, so the offsets are 0, 8, 16 and 24, and the first schema
            // follows at 32. `data` must not be reset between the two loops.
            attributeIndex += packed(kSchemaData, u32(data.size()), schema);
            data += packed(u32(8), u32(schema + 1 < std::size(schemas)));
        }
        QByteArray index = packed(u64(std::size(schemas)));
        for (u32 schema = 0; schema < std::size(schemas); ++schema) {
            index += packed(schema, kSchemaData, u32(data.size()));
            data += schemas[schema];
        }
        // The solids' name has to stay first, because `DataIndexEntry` leaves the schema at 0 for
        // every record.
        setSegment(kSchemaIndex, "schidx", index + attributeIndex,
                   nameList({kSolidSchemaName, "AcDbDs::TreatedAsObjectDataSchema", "AcDbDs::LegacySchema",
                             "AcDbDs::IndexedPropertySchema", "AcDbDs::HandleAttributeSchema"}));
        setSegment(kSchemaData, "schdat", data,
                   nameList({"AcDbDs::ID", "ASM_Data", "AcDbDs::TreatedAsObjectData", "AcDbDs::Legacy",
                             "AcDs:Indexable", "AcDbDs::HandleAttribute"}));
    }

    void writeRecords(const DwgSolidPayloads& payloads)
    {
        QByteArray index = packed(u64(payloads.size()));
        for (auto next = payloads.begin(); next != payloads.end();) {
            const u32 id = reserveSegment();
            QByteArray headers;
            QByteArray data;
            // The size is tested before a record is added, so each segment gets at least one and
            // the last may carry it past the limit.
            for (; next != payloads.end() && data.size() < kLargestInlineRecord; ++next) {
                const auto& [handle, payload] = *next;
                // The offset is taken before the header is appended, so it points at the header's
                // first byte.
                appendBytes(index, DataIndexEntry{id, u32(headers.size())});
                appendBytes(headers, RecordHeader{.handle = handle, .dataOffset = u32(data.size())});
                data +=
                    payload.size() > kLargestInlineRecord ? writeBlobs(payload) : packed(u32(payload.size())) + payload;
            }
            setSegment(id, "_data_", headers, {}, data);
        }
        setSegment(kDataIndex, "datidx", index);
    }

    /// Returns the record that lists them.
    QByteArray writeBlobs(const QByteArray& payload)
    {
        // Rounds up: 0x100000 bytes make two blobs, one full and one of 80 bytes. The caller sends
        // only payloads above 0x40000, so the subtraction never starts from zero.
        BlobList list{.totalSize = u64(payload.size()), .count = u32((payload.size() - 1) / kBlobCapacity + 1)};
        QByteArray entries;
        for (u32 i = 0; i < list.count; ++i) {
            const QByteArray part = payload.mid(i * kBlobCapacity, kBlobCapacity);
            const BlobHeader header{list.totalSize, u64(i * kBlobCapacity), i, list.count, u64(part.size())};
            const u32 id = reserveSegment();
            setSegment(id, "blob01", packed(header) + part);
            list.lastSize = part.size();
            entries += packed(id, u32(part.size()));
        }
        list.listSize = sizeof kInBlobs + sizeof list + entries.size();
        return packed(kInBlobs, list) + entries;
    }

    void writeSearchIndex(const DwgSolidPayloads& payloads)
    {
        QByteArray order = packed(u32(1), u32(0), u64(payloads.size()));
        QByteArray byHandle = packed(u32(1), u32(0), u32(payloads.size()));
        u64 record = 0;
        // The map runs in the order of handles, as it did in `writeRecords`, so the running number
        // here is the record's position in the data index.
        for (const auto& [handle, payload] : payloads) {
            order += packed(record);
            byHandle += packed(handle, u64(1), record++);
        }
        setSegment(kSearch, "search", order + byHandle);
    }

    QByteArrayList m_segments;
};

} // namespace

DwgSolidPayloads readDataStore(QByteArrayView section)
{
    return section.isEmpty() ? DwgSolidPayloads() : Reader(section).payloads();
}

QByteArray writeDataStore(const DwgSolidPayloads& payloads)
{
    return Writer().write(payloads);
}
