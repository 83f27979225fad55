/*
 * Finds repeats in one pass over a page and replays them with bounds checks. findLzSteps remembers
 * the latest position for each hash of four bytes and grows a match from there. LzOutput tracks
 * how much of the page is filled, and both its methods throw before they write out of bounds.
 */
#include "drawing/formats/dwg/container/LzMatches.h"

#include "drawing/database/runtime/OdError.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

std::vector<LzStep> findLzSteps(QByteArrayView page, const LzLimits& limits)
{
    constexpr int kHashBits = 13;
    constexpr std::size_t kShortest = 4;
    const char* data = page.data();
    const std::size_t size = page.size();
    // Empty slots hold 0, a real position, which is harmless because the bytes are compared as
    // well. It does need leadingLiterals above zero, or a position could match itself.
    std::vector<std::uint32_t> lastSeen(1 << kHashBits);
    std::vector<LzStep> steps;
    std::size_t literalStart = 0;
    for (std::size_t at = limits.leadingLiterals; at + kShortest <= size;) {
        const auto word = qFromUnaligned<quint32>(data + at);
        const std::size_t earlier = std::exchange(lastSeen[word * 2654435761u >> (32 - kHashBits)], std::uint32_t(at));
        if (at - earlier > limits.distance || qFromUnaligned<quint32>(data + earlier) != word) {
            ++at;
            continue;
        }
        const std::size_t longest = std::min(limits.length, size - at);
        std::size_t length = kShortest;
        // The match may run past `at`: a long run of one byte becomes a single repeat at distance
        // 1.
        while (length < longest && data[earlier + length] == data[at + length])
            ++length;
        // The literals are views into the page, which must outlive the steps.
        steps.push_back({{data + literalStart, data + at}, length, at - earlier});
        at += length;
        literalStart = at;
    }
    steps.push_back({{data + literalStart, data + size}});
    return steps;
}

char* LzOutput::extend(std::size_t count)
{
    if (count > m_page.size() - m_size)
        throw OdError(eDamagedFile);
    m_size += count;
    return m_page.data() + m_size - count;
}

void LzOutput::repeat(std::size_t length, std::size_t distance)
{
    // Checked before extend, which moves m_size on.
    if (distance == 0 || distance > m_size)
        throw OdError(eDamagedFile);
    char* target = extend(length);
    const char* source = target - distance;
    if (distance >= length) {
        std::memcpy(target, source, length);
        return;
    }
    // The repeat runs into its own output.
    for (std::size_t i = 0; i < length; ++i)
        target[i] = source[i];
}
