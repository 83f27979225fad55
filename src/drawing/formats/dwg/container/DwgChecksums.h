// The checksums of DWG files.
#pragma once

#include <QByteArrayView>

#include <cstdint>

/// Closes every object and the sections of bit codes.
std::uint16_t dwgCrc16(QByteArrayView bytes);
/// Of the file header of the 2004 container.
std::uint32_t dwgCrc32(QByteArrayView bytes);
/// Adler's sums, from a seed: of the pages of the 2004 container.
std::uint32_t dwgPageSum(QByteArrayView bytes, std::uint32_t seed);

// The 2007 container takes the bytes in an order of its own, and seeds most sums with their count.
std::uint32_t dwgPageSum2007(QByteArrayView bytes);
std::uint32_t dwgNameHash(QByteArrayView wideName);
std::uint64_t dwgCrc64(QByteArrayView bytes, std::uint64_t seed);
std::uint64_t dwgMirroredCrc64(QByteArrayView bytes, std::uint64_t seed);
std::uint64_t dwgPageSeed(std::uint64_t byteCount);
std::uint64_t dwgHeaderSeed(std::uint64_t byteCount);

/// One step of the generator from which both containers draw their masks and seeds.
constexpr std::uint64_t dwgNextRandom(std::uint64_t state)
{
    return state * 0x343FD + 0x269EC3;
}
