/*
 * Reads the compression record once, then yields points one at a time, chunk after chunk. A
 * chunk's first point is stored plain and decoded here; its record also seeds a chunk reader for
 * the points that follow, layered for extended formats and interleaved for the rest. Plain
 * records, counts and chunk readers all advance one cursor held by reference, so nothing else may
 * move it between calls.
 */
#include "cloudex/LazReader.h"

namespace {

enum Compressor { kUnchunked = 1, kInterleaved, kLayered };
enum ItemType {
    kBytes = 0,
    kPoint = 6,
    kTime,
    kColor,
    kPoint14 = 10,
    kColor14,
    kColorAndInfrared14,
    kWave14,
    kBytes14
};

LazItems readItems(ByteCursor& description, bool isLayered)
{
    LazItems items;
    for (int left = description.read<std::uint16_t>(); left > 0; --left) {
        const auto [type, size, version] = description.read<std::array<std::uint16_t, 3>>();
        // Extended formats take types 10 to 14 in version 3 or 4, the others 0 and 6 to 8 in
        // version 2.
        const bool isKnown = isLayered ? type >= kPoint14 && type <= kBytes14 && (version == 3 || version == 4)
                                       : (type == kBytes || (type >= kPoint && type <= kColor)) && version == 2;
        if (!isKnown)
            throw OdError(eUnsupportedFileFormat);
        items.version = version;
        items.hasTime |= type == kTime;
        items.hasColor |= type == kColor || type == kColor14 || type == kColorAndInfrared14;
        items.extraBytes = type == kBytes ? size : items.extraBytes;
        // An extra byte has a layer of its own, infrared and wave data one each: 3 extra bytes and
        // infrared make 4.
        items.laterLayers += type == kBytes14 ? size : type == kColorAndInfrared14 || type == kWave14;
    }
    return items;
}

class LazReader : public LasPointReader {
public:
    LazReader(ByteCursor description, LasPointFormat format, ByteCursor& points) : m_format(format), m_bytes(points)
    {
        const auto compressor = description.read<std::uint16_t>();
        description.skip(10);
        m_chunkSize = description.read<std::uint32_t>();
        description.skip(16);
        m_items = readItems(description, format.isExtended());

        // Chunks of varying size tell it only when they are layered.
        if (compressor == kUnchunked && !format.isExtended())
            m_chunkSize = UINT32_MAX;
        else if (format.isExtended() ? compressor == kLayered : compressor == kInterleaved && m_chunkSize != UINT32_MAX)
            points.skip(sizeof(std::uint64_t));
        else
            throw OdError(eUnsupportedFileFormat);
    }

    LasPoint next() override
    {
        if (m_leftInChunk-- > 0)
            return m_chunk->next();
        const QByteArrayView record = m_bytes.bytes(m_format.recordLength);
        const LasPoint first = m_format.decode(record);
        // The count must be read after the plain record and before the chunk's data. One is taken
        // off for the point returned here: a chunk of 50000 leaves 49999 to m_chunk.
        m_leftInChunk = std::int64_t(m_format.isExtended() ? m_bytes.read<std::uint32_t>() : m_chunkSize) - 1;
        m_chunk = (m_format.isExtended() ? readLayeredChunk : readInterleavedChunk)(record, first, m_items, m_bytes);
        return first;
    }

private:
    LasPointFormat m_format;
    ByteCursor& m_bytes;
    LazItems m_items;
    std::uint32_t m_chunkSize = 0;
    // Signed and wider than the chunk size, because it drops to -1 when a chunk has run out.
    std::int64_t m_leftInChunk = 0;
    std::unique_ptr<LasPointReader> m_chunk;
};

} // namespace

std::unique_ptr<LasPointReader> createLazReader(QByteArrayView description, LasPointFormat format, ByteCursor& points)
{
    return std::make_unique<LazReader>(ByteCursor(description), format, points);
}
