// Reads the bit codes of DWG from a range of bits. The two-letter names in the comments are the customary ones.
// Reading past the range throws eEndOfFile; a code that does not exist throws eDamagedFile.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <bit>
#include <cstdint>

/// A reference as filed: the code says how it is held, or that `value` is a distance from the object's own handle.
struct DwgHandle {
    std::uint8_t code = 0;
    std::uint64_t value = 0;

    std::uint64_t absolute(std::uint64_t ownHandle) const;
};

class DwgBitReader {
public:
    DwgBitReader() = default;
    /// The bytes must outlive the reader.
    explicit DwgBitReader(QByteArrayView bytes)
        : m_data(reinterpret_cast<const uchar*>(bytes.data())), m_byteCount(bytes.size()), m_end(m_byteCount * 8)
    {}

    std::uint64_t position() const { return m_position; }
    std::uint64_t end() const { return m_end; }
    std::uint64_t remaining() const { return m_end - m_position; }
    /// A reader of those bits alone. Positions keep their meaning.
    DwgBitReader range(std::uint64_t begin, std::uint64_t end) const;
    void skip(std::uint64_t bitCount)
    {
        require(bitCount);
        m_position += bitCount;
    }

    /// 1 to 56 bits, the first being the highest.
    std::uint64_t bits(unsigned count)
    {
        require(count);
        const std::uint64_t byte = m_position >> 3;
        const std::uint64_t word = byte + 8 <= m_byteCount ? qFromBigEndian<quint64>(m_data + byte) : lastWord(byte);
        const std::uint64_t value = word << (m_position & 7) >> (64 - count);
        m_position += count;
        return value;
    }

    bool bit() { return bits(1); }                                 // B
    std::uint8_t rawChar() { return bits(8); }                     // RC
    std::uint16_t rawShort() { return qbswap(quint16(bits(16))); } // RS
    std::uint32_t rawLong() { return qbswap(quint32(bits(32))); }  // RL
    std::uint64_t rawLongLong()
    {
        const std::uint64_t low = rawLong();
        return low | std::uint64_t(rawLong()) << 32;
    }
    double rawDouble() { return std::bit_cast<double>(rawLongLong()); } // RD

    std::uint16_t bitShort();            // BS
    std::uint32_t bitLong();             // BL
    std::uint64_t bitLongLong();         // BLL
    double bitDouble();                  // BD
    double defaultDouble(double base);   // DD
    std::uint64_t unsignedModularChar(); // UMC
    std::int64_t modularChar();          // MC
    std::uint64_t modularShort();        // MS
    std::uint16_t objectType();          // OT
    DwgHandle handle();                  // H

    QByteArray bytes(std::uint64_t count);
    /// The last byte is filled up with zeros.
    QByteArray bitsAsBytes(std::uint64_t bitCount);

private:
    void require(std::uint64_t bitCount) const
    {
        if (bitCount > m_end - m_position) [[unlikely]]
            failAtEnd();
    }
    [[noreturn]] static void failAtEnd();
    std::uint64_t lastWord(std::uint64_t byte) const;

    const uchar* m_data = nullptr;
    std::uint64_t m_byteCount = 0;
    std::uint64_t m_position = 0;
    std::uint64_t m_end = 0;
};
