/*
 * Turns a page into a stream of opcodes that either count literals or repeat earlier output, and
 * back. findLzSteps cuts the page into runs of literals, each but the last followed by a repeat,
 * and compress2004 writes them through writeCount and writeRepeat. decompress2004 takes the
 * opcodes apart with readCount and readRepeat and replays them into an LzOutput, which checks the
 * bounds. Writers and readers mirror each other bit for bit, so neither side can change alone.
 */
#include "drawing/formats/dwg/container/Lz2004.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/formats/dwg/container/LzMatches.h"

namespace {

// An opcode below kFar counts literals. The others start a repeat, whose two lowest distance bits count up to three
// literals after it.
constexpr std::uint8_t kFar = 0x10;
// As a far repeat this would mean three bytes. Repeats have at least four, so writeRepeat never
// produces it.
constexpr std::uint8_t kEnd = 0x11;
constexpr std::uint8_t kMiddle = 0x20;
constexpr std::uint8_t kNear = 0x40;

constexpr std::size_t kNearLength = 14;
constexpr std::size_t kNearDistance = 0x400;
constexpr std::size_t kMiddleDistance = 0x4000;
// Less 0x4000 this still fits the 14 bits of the distance word, so writeRepeat needs no equivalent
// of the opcode bit 8 that readRepeat turns into another 0x4000.
constexpr std::size_t kFarDistance = 0x7FFF;
constexpr std::size_t kEmbeddedLiterals = 3;

/// A count lies in the bits `mask` of its opcode; when they are zero it goes on in the next bytes.
std::size_t readCount(ByteCursor& in, std::uint8_t opcode, std::uint8_t mask)
{
    if (opcode & mask)
        return opcode & mask;
    for (std::size_t count = mask;; count += 255) {
        if (const auto byte = in.read<std::uint8_t>())
            return count + byte;
    }
}

void writeCount(QByteArray& out, std::uint8_t opcode, std::uint8_t mask, std::size_t count)
{
    // The count must be at least 1, since zero bits announce that it goes on.
    if (count <= mask) {
        out.append(char(opcode | count));
        return;
    }
    out.append(char(opcode));
    // With mask 0x0F a count of 300 leaves 285, written as 0 and 30; readCount adds 15 + 255 + 30.
    for (count -= mask; count > 255; count -= 255)
        out.append('\0');
    out.append(char(count));
}

/// Returns the number of literals that follow.
std::size_t readRepeat(ByteCursor& in, std::uint8_t opcode, LzOutput& out)
{
    if (opcode >= kNear) {
        out.repeat((opcode >> 4) - 1, ((opcode >> 2 & 3) | in.read<std::uint8_t>() << 2) + 1);
        return opcode & 3;
    }
    const bool isFar = opcode < kMiddle;
    const std::size_t length = readCount(in, opcode, isFar ? 0x07 : 0x1F) + 2;
    const auto word = in.read<std::uint16_t>();
    out.repeat(length, (word >> 2) + (isFar ? kMiddleDistance + ((opcode & 8) << 11) : 1));
    return word & 3;
}

void writeRepeat(QByteArray& out, const LzStep& step, std::size_t literalsAfter)
{
    const std::size_t embedded = literalsAfter <= kEmbeddedLiterals ? literalsAfter : 0;
    if (step.length <= kNearLength && step.distance <= kNearDistance) {
        // Length 5 at distance 100 with two literals after it gives 0x6E and 0x18.
        out.append(char((step.length + 1) << 4 | ((step.distance - 1) & 3) << 2 | embedded));
        out.append(char((step.distance - 1) >> 2));
        return;
    }
    const bool isFar = step.distance > kMiddleDistance;
    writeCount(out, isFar ? kFar : kMiddle, isFar ? 0x07 : 0x1F, step.length - 2);
    appendBytes(out, std::uint16_t((step.distance - (isFar ? kMiddleDistance : 1)) << 2 | embedded));
}

} // namespace

QByteArray compress2004(QByteArrayView page)
{
    // The leading literals outnumber what a repeat can embed, so the stream opens with an opcode
    // that counts them.
    const std::vector<LzStep> steps = findLzSteps(page, {kEmbeddedLiterals + 1, SIZE_MAX, kFarDistance});
    QByteArray out;
    out.reserve(page.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::size_t literalCount = steps[i].literals.size();
        if (literalCount > kEmbeddedLiterals)
            writeCount(out, 0, 0x0F, literalCount - kEmbeddedLiterals);
        out.append(steps[i].literals);
        if (i + 1 < steps.size())
            writeRepeat(out, steps[i], steps[i + 1].literals.size());
    }
    return out.append(char(kEnd)).append(2, '\0');
}

void decompress2004(QByteArrayView compressed, std::span<char> page)
{
    ByteCursor in(compressed);
    LzOutput out(page);
    while (!out.isFull()) {
        const auto opcode = in.read<std::uint8_t>();
        if (opcode == kEnd)
            return;
        const std::size_t literalCount =
            opcode < kFar ? readCount(in, opcode, 0x0F) + kEmbeddedLiterals : readRepeat(in, opcode, out);
        const QByteArrayView literals = in.bytes(literalCount);
        std::copy(literals.begin(), literals.end(), out.extend(literalCount));
    }
}
