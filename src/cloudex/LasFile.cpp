/*
 * Maps the file into memory and reads its header, which leaves one cursor at the first point. From
 * there `next` either cuts plain records off that cursor or asks the LAZ reader. The view and the
 * cursor refer to the mapping, which lives only as long as `m_file`.
 */
#include "cloudex/LasFile.h"

#include "cloudex/LazReader.h"

#include <sys/mman.h>

namespace {

enum HeaderOffset { kMinorVersion = 25, kHeaderSize = 94, kScale = 131, kExtendedCount = 247 };
constexpr int kCompressedBits = 0xC0;

/// The variable-length record that says how the points are compressed; empty when there is none.
QByteArrayView findCompression(ByteCursor records, std::uint32_t count)
{
    QByteArrayView found;
    for (; count > 0; --count) {
        records.skip(2);
        const bool isWanted = records.bytes(16).startsWith("laszip encoded");
        records.skip(2);
        const auto size = records.read<std::uint16_t>();
        records.skip(32);
        // The contents are taken for unwanted records too, as that moves the cursor to the next
        // one. If several match, the last one counts.
        if (const QByteArrayView contents = records.bytes(size); isWanted)
            found = contents;
    }
    return found;
}

} // namespace

LasFile::LasFile(const char* path) : m_file(QFile::decodeName(path))
{
    const uchar* mapped = m_file.open(QIODevice::ReadOnly) ? m_file.map(0, m_file.size()) : nullptr;
    if (!mapped)
        throw OdError(eCantOpenFile);
    m_bytes = {mapped, m_file.size()};
    if (!m_bytes.startsWith("LASF"))
        throw OdError(eUnsupportedFileFormat);

    m_cursor = ByteCursor(m_bytes);
    m_cursor.seek(kHeaderSize);
    const auto headerSize = m_cursor.read<std::uint16_t>();
    const auto pointsStart = m_cursor.read<std::uint32_t>();
    const auto recordCount = m_cursor.read<std::uint32_t>();
    const auto formatByte = m_cursor.read<std::uint8_t>();
    // A format byte of 0x83 means format 3, compressed.
    m_format = {formatByte & ~kCompressedBits, m_cursor.read<std::uint16_t>()};
    m_pointCount = m_cursor.read<std::uint32_t>();
    m_cursor.seek(kScale);
    m_scale = m_cursor.read<decltype(m_scale)>();
    m_offset = m_cursor.read<decltype(m_offset)>();
    // The 64-bit count is used only if the 32-bit one is zero, and only from minor version 4 on,
    // whose header has it.
    if (m_pointCount == 0 && m_bytes[kMinorVersion] >= 4) {
        m_cursor.seek(kExtendedCount);
        m_pointCount = m_cursor.read<std::uint64_t>();
    }
    // Must come before any decoding, which looks the format up in a table without a check.
    if (!m_format.isValid())
        throw OdError(eUnsupportedFileFormat);

    m_cursor.seek(headerSize);
    // Taking all bytes between the header and the points also brings `m_cursor` to the first
    // point.
    const QByteArrayView compression =
        findCompression(ByteCursor(m_cursor.bytes(pointsStart - headerSize)), recordCount);
    if (formatByte & kCompressedBits)
        m_compressed = createLazReader(compression, m_format, m_cursor);
    else
        m_cursor.checkedCount(m_pointCount, m_format.recordLength);
}

/// They come back from the file if they are needed again.
void LasFile::dropPagesRead()
{
    // The mapping starts at offset 0, so its address is on a page boundary, as `madvise` requires.
    // A failure would only cost memory, so the result is ignored.
    madvise(const_cast<char*>(m_bytes.data()), m_bytes.size(), MADV_DONTNEED);
}

LasPoint LasFile::next()
{
    constexpr int kPointsKept = 1 << 19;
    if (m_pointsRead == m_pointCount)
        throw OdError(eEndOfFile);
    // Happens once in 524288 points, which is about 13.6 MB of 26-byte records.
    if (++m_pointsRead % kPointsKept == 0)
        dropPagesRead();
    return m_compressed ? m_compressed->next() : m_format.decode(m_cursor.bytes(m_format.recordLength));
}

std::array<double, 3> LasFile::positionOf(const LasPoint& point) const
{
    // A stored 123456 with a scale of 0.01 and an offset of 1000 is 2234.56.
    const auto along = [&](int axis) { return point.position[axis] * m_scale[axis] + m_offset[axis]; };
    return {along(0), along(1), along(2)};
}
