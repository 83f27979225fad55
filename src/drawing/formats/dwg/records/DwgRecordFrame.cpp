/*
 * Reads the frame around a record and checks that it is plausible, either at a known offset or,
 * when no map can be used, at one byte after another. Both ways share frameAt, which returns
 * nothing for the common mismatches but may still throw when a reader runs into damaged data.
 * Neither verifies the checksum in frameAt itself: the search does so as its last test, and
 * callers of `at` have to ask for it.
 */
#include "drawing/formats/dwg/records/DwgRecordFrame.h"

#include "drawing/database/runtime/OdError.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"

#include <optional>

namespace {

constexpr qsizetype kChecksumSize = 2;

/// Without an exception for the usual ways to fail, since a search tries every byte.
std::optional<DwgRecordFrame> frameAt(QByteArrayView objects, std::uint64_t offset, OdDb::DwgVersion version)
{
    constexpr std::uint64_t kSmallestRecord = 4;
    constexpr std::uint64_t kLongestSize = 4;
    // The first test keeps the unsigned subtraction from wrapping round. Together they leave at
    // least eight bytes, so the indexes 1 and 3 below exist.
    if (offset > std::uint64_t(objects.size()) || objects.size() - offset < kLongestSize + kSmallestRecord)
        return {};
    const QByteArrayView rest = objects.sliced(offset);
    DwgBitReader in(rest);
    // The high bit in the second byte of a word says that another word follows. Two words hold 30
    // bits, so a third makes sense only for a size of 1 << 30 or more, which a smaller section
    // cannot contain.
    if ((rest[1] & rest[3] & 0x80) && rest.size() < 1 << 30)
        return {};
    const std::uint64_t size = in.modularShort();
    const bool countsReferences = version >= OdDb::kR2010;
    const std::uint64_t referenceBits = countsReferences ? in.unsignedModularChar() : 0;
    if (size < kSmallestRecord || size + kChecksumSize > in.remaining() / 8 || referenceBits > size * 8)
        return {};

    DwgRecordFrame frame;
    const qsizetype start = in.position() / 8;
    frame.bytes = rest.first(start + size + kChecksumSize);
    // Positions in the body count from the start of the record, as the stored sizes do, so
    // referencesStart can be used on it directly.
    frame.body = DwgBitReader(rest.sliced(start)).range(0, size * 8);
    frame.type = countsReferences ? frame.body.objectType() : frame.body.bitShort();
    if (version >= OdDb::kR2000)
        frame.referencesStart = countsReferences ? size * 8 - referenceBits : frame.body.rawLong();
    // The object's own handle has the code 0 and from one to eight bytes.
    const int handleHead = DwgBitReader(frame.body).rawChar();
    if (frame.referencesStart > size * 8 || handleHead == 0 || handleHead > 8)
        return {};
    frame.handle = frame.body.handle().value;
    return frame;
}

} // namespace

DwgRecordFrame DwgRecordFrame::at(QByteArrayView objects, std::uint64_t offset, OdDb::DwgVersion version)
{
    if (const auto frame = frameAt(objects, offset, version))
        return *frame;
    throw OdError(eDamagedFile, "Objet introuvable");
}

bool DwgRecordFrame::hasRightChecksum() const
{
    return dwgCrc16(bytes.chopped(kChecksumSize)) == qFromLittleEndian<quint16>(bytes.last(kChecksumSize).data());
}

std::vector<DwgObjectPlace> searchRecords(QByteArrayView objects, OdDb::DwgVersion version)
{
    // Far above what any program gives out; most of what only looks like a record fails here, before its checksum.
    constexpr int kHighestType = 2000;
    constexpr std::uint64_t kHighestHandle = 1ull << 40;
    std::map<std::uint64_t, std::uint64_t> offsets;
    for (qsizetype offset = 0; offset < objects.size(); ++offset) {
        try {
            const auto frame = frameAt(objects, offset, version);
            // The cheap comparisons come first, as the checksum has to run over the whole
            // candidate.
            if (frame && frame->type > 0 && frame->type < kHighestType && frame->handle < kHighestHandle &&
                frame->hasRightChecksum()) {
                offsets[frame->handle] = offset;
                // Jumps over the accepted record; the loop's own increment supplies the last byte.
                offset += frame->bytes.size() - 1;
            }
        } catch (const OdError&) {
            // No record starts at this byte.
        }
    }
    // The map yields the places in rising order of handle, not of offset.
    std::vector<DwgObjectPlace> places;
    for (const auto& [handle, offset] : offsets)
        places.push_back({handle, offset});
    return places;
}
