/*
 * Computes the checksums of the DWG containers and the seeds that some of them start from. The
 * CRCs that shift right share one table-driven loop, dwgCrc64 shifts left bit by bit, and the page
 * sums share dwgPageSum. The functions for 2007 that take bytes reorder them first. Nothing is
 * kept between calls.
 */
#include "drawing/formats/dwg/container/DwgChecksums.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace {

// Works from the lowest bit up, with a table built at compile time for each word and polynomial.
// In the 16-bit table, entry 0x80 shifts seven times down to 1, and the eighth step makes it
// 0xA001. No final inversion is done here; dwgCrc32 adds its own.
template <class Word, Word kPolynomial>
Word mirroredCrc(QByteArrayView bytes, Word crc)
{
    static constexpr auto kTable = [] {
        std::array<Word, 256> table{};
        for (unsigned byte = 0; byte < 256; ++byte) {
            Word entry = byte;
            for (int bit = 0; bit < 8; ++bit)
                entry = entry >> 1 ^ (entry & 1 ? kPolynomial : 0);
            table[byte] = entry;
        }
        return table;
    }();
    const Word* table = kTable.data();
    for (const uchar byte : bytes)
        crc = crc >> 8 ^ table[(crc ^ byte) & 0xFF];
    return crc;
}

/// Each block of eight bytes, then of four, has its 16-bit words reversed.
QByteArray inOrderOf2007(QByteArrayView bytes)
{
    QByteArray result = bytes.toByteArray();
    char* target = result.data();
    const char* source = bytes.data();
    qsizetype at = 0;
    for (const int block : {8, 4}) {
        for (; at + block <= bytes.size(); at += block) {
            // Bytes 0 1 2 3 4 5 6 7 become 6 7 4 5 2 3 0 1, and a block of four becomes 2 3 0 1.
            // Up to three bytes at the end keep their place.
            for (int i = 0; i < block; ++i)
                target[at + i] = source[at + (i ^ (block - 2))];
        }
    }
    return result;
}

} // namespace

std::uint16_t dwgCrc16(QByteArrayView bytes)
{
    return mirroredCrc<std::uint16_t, 0xA001>(bytes, 0xC0C1);
}

std::uint32_t dwgCrc32(QByteArrayView bytes)
{
    return ~mirroredCrc<std::uint32_t, 0xEDB88320>(bytes, ~0u);
}

std::uint32_t dwgPageSum(QByteArrayView bytes, std::uint32_t seed)
{
    constexpr std::uint32_t kModulus = 0xFFF1;
    // Over 5,552 bytes of 0xFF, with both halves of the seed at 0xFFFF, high reaches
    // 4,294,773,495, just below 2^32. A longer run could wrap before the modulus is taken.
    constexpr qsizetype kSafeRun = 0x15B0; // as many bytes as cannot overflow the sums
    std::uint32_t low = seed & 0xFFFF;
    std::uint32_t high = seed >> 16;
    for (qsizetype at = 0; at < bytes.size(); at += kSafeRun) {
        for (const uchar byte : bytes.sliced(at, std::min(kSafeRun, bytes.size() - at))) {
            low += byte;
            high += low;
        }
        low %= kModulus;
        high %= kModulus;
    }
    return high << 16 | low;
}

std::uint32_t dwgPageSum2007(QByteArrayView bytes)
{
    return dwgPageSum(inOrderOf2007(bytes), std::uint32_t(dwgNextRandom(bytes.size())));
}

std::uint32_t dwgNameHash(QByteArrayView wideName)
{
    return dwgPageSum(inOrderOf2007(wideName), wideName.size() / 2);
}

std::uint64_t dwgCrc64(QByteArrayView bytes, std::uint64_t seed)
{
    constexpr std::uint64_t kPolynomial = 0x42F0E1EBA9EA3693;
    std::uint64_t crc = seed;
    for (const uchar byte : inOrderOf2007(bytes)) {
        // The byte enters at the top and the bits leave to the left, the reverse of mirroredCrc,
        // so that table cannot serve here.
        crc ^= std::uint64_t(byte) << 56;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc << 1 ^ (crc >> 63 ? kPolynomial : 0);
    }
    return ~crc;
}

std::uint64_t dwgMirroredCrc64(QByteArrayView bytes, std::uint64_t seed)
{
    return mirroredCrc<std::uint64_t, 0x95AC9329AC4BC9B5>(inOrderOf2007(bytes), seed);
}

std::uint64_t dwgPageSeed(std::uint64_t byteCount)
{
    const std::uint64_t first = dwgNextRandom(byteCount);
    // The shift binds before the |, so the second draw is laid over the upper half of the first.
    return ~(first | dwgNextRandom(first) << 32);
}

std::uint64_t dwgHeaderSeed(std::uint64_t byteCount)
{
    const std::uint64_t first = dwgNextRandom(byteCount);
    // Here the first draw goes to the upper half and the parts are added, so carries count and |
    // would give another seed.
    return ~(dwgNextRandom(first) + (first << 32) + byteCount);
}
