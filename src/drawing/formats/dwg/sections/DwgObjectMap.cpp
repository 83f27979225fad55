/*
 * Converts between a list of object places and blocks of variable-length steps. Handles and
 * offsets are filed as differences from the entry before, and the count starts again from zero in
 * each block, so a block can be decoded without its predecessors.
 */
#include "drawing/formats/dwg/sections/DwgObjectMap.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/files/DwgBitWriter.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"

// The map is a run of blocks, each with its size and checksum in big-endian order. An empty block ends it.

namespace {

constexpr qsizetype kSizeBytes = 2;
constexpr qsizetype kFullBlock = 2020;

void appendBlock(QByteArray& section, QByteArrayView entries)
{
    const qsizetype start = section.size();
    // The size counts itself but not the checksum: 10 bytes of entries give 12, and the block
    // takes 14.
    appendBytes(section, qToBigEndian(quint16(kSizeBytes + entries.size())));
    section.append(entries);
    appendBytes(section, qToBigEndian(quint16(dwgCrc16(QByteArrayView(section).sliced(start)))));
}

} // namespace

std::vector<DwgObjectPlace> readObjectMap(QByteArrayView section)
{
    std::vector<DwgObjectPlace> places;
    for (ByteCursor in(section);;) {
        const qsizetype start = in.position();
        const qsizetype size = qFromBigEndian(in.read<quint16>());
        // Only the closing block has no entries, and the loop returns at its size.
        if (size == kSizeBytes)
            return places;
        DwgBitReader entries(in.bytes(size - kSizeBytes));
        if (qFromBigEndian(in.read<quint16>()) != dwgCrc16(section.sliced(start, size)))
            throw OdError(eDamagedFile, "Somme de contrôle fausse");
        for (DwgObjectPlace place; entries.remaining() > 0;) {
            place.handle += entries.unsignedModularChar();
            place.offset += entries.modularChar();
            places.push_back(place);
        }
    }
}

QByteArray writeObjectMap(const std::vector<DwgObjectPlace>& places, std::uint64_t base)
{
    QByteArray section;
    DwgBitWriter entries;
    for (std::size_t next = 0; next < places.size();) {
        entries.clear();
        // `last` starts at zero for each block, as `place` does in the reader. The size is tested
        // before an entry goes in, so the last one may pass the limit a little.
        for (DwgObjectPlace last; next < places.size() && entries.view().size() < kFullBlock; ++next) {
            const DwgObjectPlace place{places[next].handle, places[next].offset + base};
            entries.unsignedModularChar(place.handle - last.handle);
            // Objects need not lie in the order of their handles. From 500 to 300 the unsigned
            // difference wraps, and the cast makes it -200.
            entries.modularChar(std::int64_t(place.offset - last.offset));
            last = place;
        }
        appendBlock(section, entries.view());
    }
    appendBlock(section, {});
    return section;
}
