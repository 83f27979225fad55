/*
 * Decodes the bit codes of DWG, where most values open with a prefix or a byte count that tells
 * how many more bits follow. Everything here draws on `bits` or the raw reads built on it, except
 * `bytes`, which copies straight from the data. All of them advance the shared `m_position`, so
 * calls must follow the order in which the fields were filed. A bad code throws after its prefix
 * has been consumed, and the position is not put back.
 */
#include "drawing/database/files/DwgBitReader.h"

#include "drawing/database/runtime/OdError.h"

#include <cstring>

std::uint64_t DwgHandle::absolute(std::uint64_t ownHandle) const
{
    // The next and previous codes ignore `value`. With an own handle of 100, code 12 and value 3
    // give 97.
    enum { kNext = 6, kPrevious = 8, kAfter = 10, kBefore = 12 };
    switch (code) {
    case kNext:
        return ownHandle + 1;
    case kPrevious:
        return ownHandle - 1;
    case kAfter:
        return ownHandle + value;
    case kBefore:
        return ownHandle - value;
    default:
        return value;
    }
}

void DwgBitReader::failAtEnd()
{
    throw OdError(eEndOfFile);
}

std::uint64_t DwgBitReader::lastWord(std::uint64_t byte) const
{
    // Within eight bytes of the end a full load would read past the data, so the remaining bytes
    // are padded with zeros at the low end. `require` has already ensured that the wanted bits are
    // real ones.
    uchar padded[8] = {};
    std::memcpy(padded, m_data + byte, m_byteCount - byte);
    return qFromBigEndian<quint64>(padded);
}

DwgBitReader DwgBitReader::range(std::uint64_t begin, std::uint64_t end) const
{
    // Only the end is checked against this reader, so `begin` may lie before the current position.
    if (begin > end || end > m_end)
        failAtEnd();
    DwgBitReader part = *this;
    part.m_position = begin;
    part.m_end = end;
    return part;
}

std::uint16_t DwgBitReader::bitShort()
{
    switch (bits(2)) {
    case 0:
        return rawShort();
    case 1:
        return rawChar();
    case 2:
        return 0;
    default:
        return 256;
    }
}

std::uint32_t DwgBitReader::bitLong()
{
    switch (bits(2)) {
    case 0:
        return rawLong();
    case 1:
        return rawChar();
    case 2:
        return 0;
    default:
        throw OdError(eDamagedFile);
    }
}

std::uint64_t DwgBitReader::bitLongLong()
{
    const unsigned byteCount = bits(3);
    std::uint64_t value = 0;
    // Lowest byte first, unlike `handle`, which takes its highest byte first.
    for (unsigned i = 0; i < byteCount; ++i)
        value |= bits(8) << 8 * i;
    return value;
}

double DwgBitReader::bitDouble()
{
    switch (bits(2)) {
    case 0:
        return rawDouble();
    case 1:
        return 1;
    case 2:
        return 0;
    default:
        throw OdError(eDamagedFile);
    }
}

double DwgBitReader::defaultDouble(double base)
{
    const auto kept = std::bit_cast<std::uint64_t>(base);
    switch (bits(2)) {
    case 0:
        return base;
    case 1:
        // The high half of the base stays and the low half is replaced. Code 2 keeps only the top
        // 16 bits, and there the middle 16 bits are filed before the low 32.
        return std::bit_cast<double>(kept >> 32 << 32 | rawLong());
    case 2: {
        const std::uint64_t middle = rawShort();
        return std::bit_cast<double>(kept >> 48 << 48 | middle << 32 | rawLong());
    }
    default:
        return rawDouble();
    }
}

std::uint64_t DwgBitReader::unsignedModularChar()
{
    std::uint64_t value = 0;
    for (unsigned shift = 0; shift < 64; shift += 7) {
        const std::uint64_t byte = bits(8);
        value |= (byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
    throw OdError(eDamagedFile);
}

std::int64_t DwgBitReader::modularChar()
{
    std::int64_t value = 0;
    for (unsigned shift = 0; shift < 56; shift += 7) {
        const std::int64_t byte = bits(8);
        // The last byte has its top bit clear and gives 0x40 to the sign, leaving six bits of
        // value. Bytes 0x85 0x41 give 5 + (1 << 7) = 133, negated to -133.
        if (byte < 0x80) {
            value |= (byte & 0x3F) << shift;
            return byte & 0x40 ? -value : value;
        }
        value |= (byte & 0x7F) << shift;
    }
    throw OdError(eDamagedFile);
}

std::uint64_t DwgBitReader::modularShort()
{
    std::uint64_t value = 0;
    for (unsigned shift = 0; shift < 45; shift += 15) {
        const std::uint64_t word = rawShort();
        value |= (word & 0x7FFF) << shift;
        if (word < 0x8000)
            return value;
    }
    throw OdError(eDamagedFile);
}

std::uint16_t DwgBitReader::objectType()
{
    switch (bits(2)) {
    case 0:
        return rawChar();
    case 1:
        return rawChar() + 0x1F0;
    default:
        return rawShort();
    }
}

DwgHandle DwgBitReader::handle()
{
    const std::uint8_t head = rawChar();
    const unsigned byteCount = head & 0x0F;
    if (byteCount > 8)
        throw OdError(eDamagedFile);
    DwgHandle result{std::uint8_t(head >> 4), 0};
    for (unsigned i = 0; i < byteCount; ++i)
        result.value = result.value << 8 | bits(8);
    return result;
}

QByteArray DwgBitReader::bytes(std::uint64_t count)
{
    // Dividing what remains, rather than multiplying `count`, keeps a huge count from overflowing,
    // and the check comes before any memory is allocated.
    if (count > remaining() / 8)
        failAtEnd();
    QByteArray result(qsizetype(count), Qt::Uninitialized);
    const uchar* source = m_data + (m_position >> 3);
    char* target = result.data();
    if (const unsigned shift = m_position & 7) {
        // With a shift, the last wanted bits lie in `source[count]`, which the check above covers.
        for (std::uint64_t i = 0; i < count; ++i)
            target[i] = char(source[i] << shift | source[i + 1] >> (8 - shift));
    } else if (count > 0) {
        std::memcpy(target, source, count);
    }
    m_position += count * 8;
    return result;
}

QByteArray DwgBitReader::bitsAsBytes(std::uint64_t bitCount)
{
    QByteArray result = bytes(bitCount / 8);
    if (const unsigned rest = bitCount % 8)
        result.append(char(bits(rest) << (8 - rest)));
    return result;
}
