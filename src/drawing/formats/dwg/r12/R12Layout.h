// The layout of DWG files before R13: a header of fixed size that gives the addresses of everything else, symbol
// tables of records of fixed length, and entity records that each begin with their length. Every number is
// little-endian and nothing is packed below the byte. R10 files lack the last four tables and the checksums.
#pragma once

#include "drawing/database/filing/OdDbFileFormat.h"

#include <QByteArray>

#include <array>
#include <cstring>

#include <cstdint>
#include <span>

namespace R12 {

/// An address with this bit is relative to the section of blocks, with the next one to the section of extras.
inline constexpr std::uint32_t kInBlocks = 0x40000000;
inline constexpr std::uint32_t kInExtras = 0x80000000;
inline constexpr std::uint32_t kAddressMask = 0x3FFFFFFF;

/// Where the addresses of the sections lie in the file header.
inline constexpr std::size_t kEntitiesStart = 0x14;
inline constexpr std::size_t kEntitiesEnd = 0x18;
inline constexpr std::size_t kBlocksStart = 0x1C;
inline constexpr std::size_t kBlocksSize = 0x20;
inline constexpr std::size_t kExtrasStart = 0x24;
inline constexpr std::size_t kExtrasSize = 0x28;
/// R11 closes its header with a checksum here, and a sentinel after it.
inline constexpr std::size_t kHeaderSize = 0x6BD;

/// The sixteen bytes that mark the ends of the parts of an R11 file.
using Sentinel = std::array<std::uint8_t, 16>;

/// A part that opens with a sentinel closes with its complement.
constexpr Sentinel closingOf(const Sentinel& opening)
{
    Sentinel closing{};
    for (std::size_t i = 0; i < closing.size(); ++i)
        closing[i] = std::uint8_t(~opening[i]);
    return closing;
}

/// One symbol table: the place of its entry in the file header, and its number in the closing copy of the addresses.
struct TableSpec {
    const char* dxfName;
    std::size_t headerPlace;
    std::uint16_t number;
    /// The length of a record in R11; an R10 record lacks the use count and the checksum.
    std::uint16_t recordSize;
    bool sinceR11;
    /// It closes with the complement.
    Sentinel begin;
};

enum Table {
    kBlocks,
    kLayers,
    kStyles,
    kLinetypes,
    kViews,
    kUcss,
    kViewports,
    kApplications,
    kDimStyles,
    kViewportEntities,
    kTableCount
};

std::span<const TableSpec, kTableCount> tables();

inline constexpr Sentinel kHeaderEnd{0xc4, 0x6e, 0x68, 0x54, 0xf8, 0x6e, 0x33, 0x30,
                                     0x63, 0x3e, 0xc1, 0x85, 0x2a, 0xdc, 0x94, 0x01};
inline constexpr Sentinel kEntitiesEndMark = closingOf(kHeaderEnd);
inline constexpr Sentinel kBlocksBegin{0x72, 0x2b, 0x7d, 0xec, 0x3e, 0x8c, 0x88, 0x6c,
                                       0x7a, 0x72, 0x0a, 0xfd, 0xc8, 0x6c, 0x84, 0x26};
inline constexpr Sentinel kBlocksEnd = closingOf(kBlocksBegin);
inline constexpr Sentinel kExtrasBegin{0xd5, 0xf9, 0xd3, 0xbb, 0x0a, 0xa9, 0x69, 0xa6,
                                       0xcd, 0x1c, 0x87, 0xc7, 0xee, 0x80, 0x4b, 0x17};
inline constexpr Sentinel kExtrasEnd = closingOf(kExtrasBegin);
inline constexpr Sentinel kClosingBegin{0x29, 0x8d, 0xd1, 0x49, 0xa9, 0x73, 0x1f, 0xea,
                                        0x99, 0xde, 0x32, 0xf9, 0x4d, 0x0a, 0xe0, 0x19};
inline constexpr Sentinel kClosingEnd = closingOf(kClosingBegin);

/// AC1009 for R11 and R12, AC1006 for R10.
bool isOldDwg(QByteArrayView bytes);
OdDb::DwgVersion versionOf(QByteArrayView bytes);

/// Writes a number into bytes that were laid out before its value was known.
template <class T>
void putAt(QByteArray& bytes, std::size_t place, T value)
{
    std::memcpy(bytes.data() + place, &value, sizeof value);
}

/// The length of a table's records in that version.
std::uint16_t recordSize(const TableSpec& table, OdDb::DwgVersion version);
bool hasChecksums(OdDb::DwgVersion version);

} // namespace R12
