/*
 * Each field is predicted from earlier points, and only the difference is decoded. The predictions
 * and the choice of model depend on values just decoded, so the order of calls is fixed.
 */
#include "cloudex/LazFields.h"

#include <algorithm>

namespace {

int contextOf(bool isOnlyReturn, int magnitude, int most)
{
    // The lowest bit tells an only return and the rest is the even part of the magnitude. For an
    // only return, 7 gives 6 + 1 = 7, and 25 with a limit of 20 gives 21.
    return isOnlyReturn + std::min(magnitude & ~1, most);
}

} // namespace

void RunningMedian::add(std::int32_t value)
{
    // Compared before the sort, which can move the median. A value on the side that is kept lets
    // the same end be dropped next time; any other value changes the end. From five zeros, adding
    // 5, 7 and 6 gives 0, 0, 5, 6, 7.
    const bool keepsSide = m_dropsHighest ? value < get() : value > get();
    (m_dropsHighest ? m_sorted.back() : m_sorted.front()) = value;
    std::ranges::sort(m_sorted);
    m_dropsHighest = m_dropsHighest == keepsSide;
}

void PositionDecoder::movePlan(ArithmeticDecoder& decoder, LasPoint& point, int kind, bool isOnlyReturn)
{
    const auto move = [&](int axis, IntegerDecoder& steps, int context) {
        RunningMedian& median = m_steps[kind][axis];
        const std::int32_t step = steps.decode(decoder, median.get(), context);
        median.add(step);
        // Added as unsigned numbers, so that an overflow wraps.
        point.position[axis] = std::int32_t(std::uint32_t(point.position[axis]) + step);
    };
    move(0, m_x, isOnlyReturn);
    // The magnitude of the step in x picks the model for y, so x must come first.
    move(1, m_y, contextOf(isOnlyReturn, m_x.lastMagnitude(), 20));
}

void PositionDecoder::moveHeight(ArithmeticDecoder& decoder, LasPoint& point, int returnNumber, int returnCount)
{
    // The third of five returns uses entry 2. The difference may be negative in a file, hence
    // `abs`.
    std::int32_t& height = m_heights[std::min(std::abs(returnCount - returnNumber), 7)];
    const int context = contextOf(returnCount == 1, (m_x.lastMagnitude() + m_y.lastMagnitude()) / 2, 18);
    point.position[2] = height = m_z.decode(decoder, height, context);
}

LasColor ColorDecoder::next(ArithmeticDecoder& decoder, const LasColor& last)
{
    constexpr int kNotGrey = 64;
    const std::uint32_t changed = decoder.symbol(m_changedBytes);
    LasColor color{};
    // Decodes the low (0) or high (1) byte of a channel, expected to have moved so much. Returns how much it did.
    const auto decodeByte = [&](int channel, int half, int expected) {
        const int index = 2 * channel + half;
        const int before = last[channel] >> 8 * half & 0xFF;
        const int now = changed >> index & 1
                            ? (decoder.symbol(m_differences[index]) + std::clamp(before + expected, 0, 255)) & 0xFF
                            : before;
        color[channel] |= now << 8 * half;
        return now - before;
    };

    const std::array redMoves = {decodeByte(0, 0, 0), decodeByte(0, 1, 0)};
    if (!(changed & kNotGrey))
        return {color[0], color[0], color[0]};
    // Green is expected to move as red did, and blue by the mean of the moves of red and green, so
    // green is decoded first.
    for (int half : {0, 1})
        decodeByte(2, half, (redMoves[half] + decodeByte(1, half, redMoves[half])) / 2);
    return color;
}
