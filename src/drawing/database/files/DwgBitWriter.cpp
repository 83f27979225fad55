/*
 * Encodes values so that DwgBitReader gets them back, choosing the short codes by comparing the
 * value with their ranges. The writes go through `bits` or its raw forms, except `bytes`, which
 * stores directly, and `patchRawLong`, which changes earlier output without moving the position.
 * They share one invariant: the unused low bits of the byte at `m_position` are zero, because the
 * next write ORs its first bits into that byte.
 */
#include "drawing/database/files/DwgBitWriter.h"

namespace {

unsigned significantBytes(std::uint64_t value)
{
    return (std::bit_width(value) + 7) / 8;
}

} // namespace

void DwgBitWriter::bitShort(std::uint16_t value)
{
    // Code 3 stands for 256 by itself. Smaller values can go to `bitLong` because both codes share
    // the forms for zero and for one byte.
    if (value == 256)
        bits(3, 2);
    else if (value < 256)
        bitLong(value);
    else
        bits(qbswap(quint16(value)), 2 + 16);
}

void DwgBitWriter::bitLong(std::uint32_t value)
{
    if (value == 0)
        bits(2, 2);
    else if (value < 256)
        bits(0x100 | value, 2 + 8);
    else
        bits(qbswap(quint32(value)), 2 + 32);
}

void DwgBitWriter::bitLongLong(std::uint64_t value)
{
    const unsigned byteCount = std::min(significantBytes(value), 7u);
    bits(byteCount, 3);
    for (unsigned i = 0; i < byteCount; ++i)
        rawChar(std::uint8_t(value >> 8 * i));
}

void DwgBitWriter::bitDouble(double value)
{
    // Comparing the pattern keeps the sign of -0.0, which equals zero but is written in full.
    if (std::bit_cast<std::uint64_t>(value) == 0) {
        bits(2, 2);
    } else if (value == 1) {
        bits(1, 2);
    } else {
        bits(0, 2);
        rawDouble(value);
    }
}

void DwgBitWriter::defaultDouble(double value, double base)
{
    const auto pattern = std::bit_cast<std::uint64_t>(value);
    // Equal high bits cancel in the XOR, so the zeros at its top show how much of the base can be
    // kept.
    const std::uint64_t difference = pattern ^ std::bit_cast<std::uint64_t>(base);
    if (difference == 0) {
        bits(0, 2);
    } else if (difference >> 32 == 0) {
        bits(1, 2);
        rawLong(std::uint32_t(pattern));
    } else if (difference >> 48 == 0) {
        bits(2, 2);
        rawShort(std::uint16_t(pattern >> 32));
        rawLong(std::uint32_t(pattern));
    } else {
        bits(3, 2);
        rawLongLong(pattern);
    }
}

void DwgBitWriter::unsignedModularChar(std::uint64_t value)
{
    for (; value >= 0x80; value >>= 7)
        rawChar(std::uint8_t(value | 0x80));
    rawChar(std::uint8_t(value));
}

void DwgBitWriter::modularChar(std::int64_t value)
{
    std::uint64_t magnitude = value < 0 ? -value : value;
    // The last byte holds six bits, since 0x40 is the sign. Thus 64 takes two bytes, 0xC0 and
    // 0x00, where the unsigned code needs one.
    for (; magnitude >= 0x40; magnitude >>= 7)
        rawChar(std::uint8_t(magnitude | 0x80));
    rawChar(std::uint8_t(value < 0 ? magnitude | 0x40 : magnitude));
}

void DwgBitWriter::modularShort(std::uint64_t value)
{
    for (; value >= 0x8000; value >>= 15)
        rawShort(std::uint16_t(value | 0x8000));
    rawShort(std::uint16_t(value));
}

void DwgBitWriter::objectType(std::uint16_t value)
{
    constexpr int kSecondRange = 0x1F0;
    if (value < 256) {
        bits(value, 2 + 8);
    } else if (value >= kSecondRange && value < kSecondRange + 256) {
        bits(0x100 | (value - kSecondRange), 2 + 8);
    } else {
        bits(2, 2);
        rawShort(value);
    }
}

void DwgBitWriter::handle(DwgHandle value)
{
    const unsigned byteCount = significantBytes(value.value);
    rawChar(std::uint8_t(value.code << 4 | byteCount));
    for (unsigned i = byteCount; i-- > 0;)
        rawChar(std::uint8_t(value.value >> 8 * i));
}

void DwgBitWriter::bytes(QByteArrayView bytes)
{
    reserve(bytes.size());
    uchar* target = m_data.data() + (m_position >> 3);
    const unsigned shift = m_position & 7;
    // Starts with the bits already in the partial byte. Each pass stores these above the new
    // byte's high bits and carries the rest; the final store leaves zeros below the carry.
    unsigned carried = *target;
    for (const uchar byte : bytes) {
        *target++ = uchar(carried | byte >> shift);
        carried = byte << (8 - shift);
    }
    *target = uchar(carried);
    m_position += bytes.size() * 8;
}

void DwgBitWriter::append(QByteArrayView source, std::uint64_t bitCount)
{
    const auto whole = qsizetype(bitCount / 8);
    bytes(source.first(whole));
    if (const unsigned rest = bitCount % 8)
        bits(uchar(source[whole]) >> (8 - rest), rest);
}

void DwgBitWriter::patchRawLong(std::uint64_t position, std::uint32_t value)
{
    uchar* target = m_data.data() + (position >> 3);
    // Lines the field up with its bit offset inside a 64-bit word. The OR leaves neighbouring bits
    // alone but can only turn zeros into ones.
    const std::uint64_t field = std::uint64_t(qbswap(quint32(value))) << (32 - (position & 7));
    qToBigEndian<quint64>(qFromBigEndian<quint64>(target) | field, target);
}
