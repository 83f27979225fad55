// Writes the bit codes of DWG, each in its shortest form. The counterpart of DwgBitReader.
#pragma once

#include "drawing/database/files/DwgBitReader.h"

#include <vector>

class DwgBitWriter {
public:
    std::uint64_t position() const { return m_position; }
    /// What was written, the last byte filled up with zeros. Valid until the next write.
    QByteArrayView view() const { return {m_data.data(), qsizetype((m_position + 7) / 8)}; }
    /// Starts again and keeps the memory.
    void clear()
    {
        m_position = 0;
        m_data[0] = 0;
    }

    /// 1 to 56 bits, the highest first. `value` has no other bits set.
    void bits(std::uint64_t value, unsigned count)
    {
        reserve(0);
        uchar* target = m_data.data() + (m_position >> 3);
        qToBigEndian<quint64>(std::uint64_t(*target) << 56 | value << (64 - (m_position & 7) - count), target);
        m_position += count;
    }

    void bit(bool value) { bits(value, 1); }
    void rawChar(std::uint8_t value) { bits(value, 8); }
    void rawShort(std::uint16_t value) { bits(qbswap(quint16(value)), 16); }
    void rawLong(std::uint32_t value) { bits(qbswap(quint32(value)), 32); }
    void rawLongLong(std::uint64_t value)
    {
        rawLong(std::uint32_t(value));
        rawLong(value >> 32);
    }
    void rawDouble(double value) { rawLongLong(std::bit_cast<std::uint64_t>(value)); }

    void bitShort(std::uint16_t value);
    void bitLong(std::uint32_t value);
    /// The code has room for 56 bits.
    void bitLongLong(std::uint64_t value);
    void bitDouble(double value);
    void defaultDouble(double value, double base);
    void unsignedModularChar(std::uint64_t value);
    void modularChar(std::int64_t value);
    void modularShort(std::uint64_t value);
    void objectType(std::uint16_t value);
    void handle(DwgHandle value);

    void bytes(QByteArrayView bytes);
    /// The first `bitCount` bits of the bytes.
    void append(QByteArrayView bytes, std::uint64_t bitCount);
    void append(const DwgBitWriter& other) { append(other.view(), other.position()); }
    /// Sets a bit that was written as zero.
    void patchBit(std::uint64_t position) { m_data[position >> 3] |= 0x80 >> (position & 7); }
    /// Fills in a raw long that was written as zero, once its value is known.
    void patchRawLong(std::uint64_t position, std::uint32_t value);

private:
    /// Every write stores a whole word, so a word of room is kept past the end.
    void reserve(std::uint64_t byteCount)
    {
        const std::uint64_t needed = (m_position >> 3) + byteCount + 8;
        if (needed > m_data.size()) [[unlikely]]
            m_data.resize(needed + needed / 2);
    }

    std::vector<uchar> m_data = std::vector<uchar>(64);
    std::uint64_t m_position = 0;
};
