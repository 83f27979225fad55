/*
 * Packs a page into counted literals and repeats in several forms, and unpacks it. compress2007
 * writes the steps of findLzSteps; decompress2007 alternates between readLiterals and either
 * readLiteralCount or readRepeat, replaying into an LzOutput. What an opcode means depends on the
 * one before it: right after a repeat without literals, low opcodes count literals, otherwise they
 * are repeats. The stream has no end mark, so reading stops when the input or the room in the page
 * runs out.
 */
#include "drawing/formats/dwg/container/Lz2007.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/formats/dwg/container/LzMatches.h"

namespace {

constexpr std::size_t kEmbeddedLiterals = 7;
// The largest count an opcode can hold, 15 + 8; it also says that more bytes of the count follow.
constexpr std::size_t kLongLiterals = 0x17;
constexpr std::size_t kBlock = 32;

/// Literals are stored in blocks of up to 32 bytes, each cut into pieces whose order is reversed. These are the
/// sizes of the pieces, in the order of the plain bytes, for each size of block.
constexpr const char* kPieces[kBlock + 1] = {
    "",      "1",      "11",  "111",  "4",     "14",     "141",  "1141",  "8",      "18",      "181",
    "1181",  "48",     "148", "1481", "11481", "88",     "818",  "1881",  "11188",  "488",     "1488",
    "11488", "111488", "888", "8188", "18188", "118188", "4888", "14888", "114888", "1488811", "8888"};

/// Calls `copy(plainOffset, storedOffset, size)` for each piece of a run of literals.
template <class Copy>
void forEachPiece(std::size_t count, Copy copy)
{
    for (std::size_t start = 0; start < count; start += kBlock) {
        const std::size_t blockSize = std::min(kBlock, count - start);
        std::size_t done = 0;
        // A block of 5 has the pieces 1 and 4: plain byte 0 is stored at offset 4, and plain bytes
        // 1 to 4 at offsets 0 to 3.
        for (const char* piece = kPieces[blockSize]; *piece; ++piece) {
            const std::size_t size = *piece - '0';
            copy(start + done, start + blockSize - done - size, size);
            done += size;
        }
    }
}

void readLiterals(ByteCursor& in, std::size_t count, LzOutput& out)
{
    const char* stored = in.bytes(count).data();
    char* plain = out.extend(count);
    forEachPiece(count, [&](auto to, auto from, auto size) { std::memcpy(plain + to, stored + from, size); });
}

void writeLiterals(QByteArray& out, QByteArrayView plain)
{
    out.resize(out.size() + plain.size());
    // Taken after the resize, which may move the buffer.
    char* stored = out.data() + out.size() - plain.size();
    forEachPiece(plain.size(),
                 [&](auto from, auto to, auto size) { std::memcpy(stored + to, &plain.data()[from], size); });
}

std::size_t readLiteralCount(ByteCursor& in, std::uint8_t opcode)
{
    std::size_t count = opcode + kEmbeddedLiterals + 1;
    if (count != kLongLiterals)
        return count;
    std::size_t more = in.read<std::uint8_t>();
    count += more;
    // A full byte or word means that another word follows, even if that word is zero.
    for (bool goesOn = more == 0xFF; goesOn; goesOn = more == 0xFFFF) {
        more = in.read<std::uint16_t>();
        count += more;
    }
    return count;
}

void writeLiteralCount(QByteArray& out, std::size_t count)
{
    // The count must be at least 8; smaller ones travel in the last byte of a repeat.
    out.append(char(std::min(count, kLongLiterals) - kEmbeddedLiterals - 1));
    if (count < kLongLiterals)
        return;
    count -= kLongLiterals;
    out.append(char(std::min<std::size_t>(count, 0xFF)));
    if (count < 0xFF)
        return;
    // A count of 300 has left 277 after the opcode 0x0F: the byte 0xFF, then the word 22. Exactly
    // 278 literals still need a closing word of zero.
    for (count -= 0xFF; count >= 0xFFFF; count -= 0xFFFF)
        appendBytes(out, std::uint16_t(0xFFFF));
    appendBytes(out, std::uint16_t(count));
}

/// Returns the number of literals that follow, which the last byte of every form holds.
std::size_t readRepeat(ByteCursor& in, std::uint8_t opcode, LzOutput& out)
{
    const std::size_t low = opcode & 0x0F;
    const int form = opcode >> 4;
    // The bytes must be taken in this order: distance, then the middle of a long length, then the
    // last byte, whose upper five bits extend the length or the distance.
    const std::size_t distance = form == 2 ? in.read<std::uint16_t>() : form < 2 ? in.read<std::uint8_t>() : low;
    const bool isLong = form == 2 && low >= 8;
    const std::size_t middle = isLong ? in.read<std::uint8_t>() : 0;
    const std::size_t last = in.read<std::uint8_t>();
    if (form == 0)
        out.repeat(low + 0x13 + (last >> 3 & 0x10), ((last & 0x78) << 5) + distance + 1);
    else if (form == 1)
        out.repeat(low + 3, ((last & 0xF8) << 5) + distance + 1);
    else if (isLong)
        out.repeat((low & 7) + (middle << 3) + ((last & 0xF8) << 8) + 0x100, distance + 1);
    else if (form == 2)
        out.repeat(low + (last & 0xF8), distance);
    else
        out.repeat(form, ((last & 0xF8) << 1) + distance + 1);
    return last & 7;
}

void writeRepeat(QByteArray& out, const LzStep& step, std::size_t literalsAfter)
{
    const std::size_t back = step.distance - 1;
    std::size_t last = 0;
    // Length 15 would fit the four bits, but decompress2007 takes opcodes from 0xF0 for another
    // form when they come straight after a repeat.
    if (step.length <= 14 && back < 0x200) {
        out.append(char(step.length << 4 | (back & 0x0F)));
        // Distance 300 is 299 back, or 0x12B: the opcode holds 0xB, and bits 4 to 8 move to the
        // upper five bits of the last byte.
        last = back >> 1;
    } else if (step.length <= 18 && back < 0x2000) {
        out.append(char(0x10 | (step.length - 3))).append(char(back));
        last = back >> 5;
    } else if (step.length < 0x100) {
        out.append(char(0x20 | (step.length & 7)));
        // This form alone stores the distance itself; the others store one less.
        appendBytes(out, std::uint16_t(step.distance));
        last = step.length;
    } else {
        // Length 1000 leaves 744: its low three bits go into the opcode, the next eight, here 93,
        // into a byte of their own, and the top five into the last byte.
        const std::size_t extra = step.length - 0x100;
        out.append(char(0x28 | (extra & 7)));
        appendBytes(out, std::uint16_t(back));
        out.append(char(extra >> 3));
        last = extra >> 8;
    }
    out.append(char((last & 0xF8) | (literalsAfter <= kEmbeddedLiterals ? literalsAfter : 0)));
}

} // namespace

QByteArray compress2007(QByteArrayView page)
{
    // Eight leading literals let the stream open with a literal count. Both 0xFFFF limits keep
    // within what the long form can hold, and the distance also fits the word of the shorter form.
    const std::vector<LzStep> steps = findLzSteps(page, {kEmbeddedLiterals + 1, 0xFFFF, 0xFFFF});
    QByteArray out;
    out.reserve(page.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (std::size_t(steps[i].literals.size()) > kEmbeddedLiterals)
            writeLiteralCount(out, steps[i].literals.size());
        writeLiterals(out, steps[i].literals);
        if (i + 1 < steps.size())
            writeRepeat(out, steps[i], steps[i + 1].literals.size());
    }
    return out;
}

void decompress2007(QByteArrayView compressed, std::span<char> page)
{
    ByteCursor in(compressed);
    LzOutput out(page);
    // The empty repeat is only skipped here: LzOutput::repeat would throw, as no earlier output
    // exists yet.
    const auto first = in.read<std::uint8_t>();
    // A page that starts with fewer than eight literals opens with an empty repeat, which can count them.
    std::size_t literalCount = first >> 4 == 2 ? in.bytes(3).back() & 7 : readLiteralCount(in, first);
    for (;;) {
        readLiterals(in, literalCount, out);
        if (in.atEnd() || out.isFull())
            return;
        const auto opcode = in.read<std::uint8_t>();
        // Straight after a repeat the opcodes below 0x10 count literals, and those from 0xF0 stand in for them.
        if (literalCount == 0 && opcode < 0x10)
            literalCount = readLiteralCount(in, opcode);
        else
            literalCount = readRepeat(in, literalCount == 0 && opcode >= 0xF0 ? opcode & 0x0F : opcode, out);
    }
}
