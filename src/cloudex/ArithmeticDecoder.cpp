/*
 * Decodes by narrowing an interval: `m_length` is its size and `m_value` the stream's place in it.
 * A model tells how the interval is shared out, the part that holds the value becomes the new
 * interval, `refill` widens it again with bytes from the stream, and the model then counts what
 * was found. Integers are built on this as a magnitude, then the correction within it.
 */
#include "cloudex/ArithmeticDecoder.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kHalfRange = 1u << 31;
constexpr std::uint32_t kShortestLength = 1u << 24;
/// Of a larger correction, only so many high bits are modelled.
constexpr int kModelledBits = 8;

} // namespace

void BitModel::count(bool bit)
{
    constexpr std::uint32_t kLongestCycle = 64;
    m_zeros += !bit;
    if (--m_untilUpdate > 0)
        return;
    if ((m_total += m_cycle) > 1u << kShift) {
        m_total = (m_total + 1) / 2;
        m_zeros = (m_zeros + 1) / 2;
        // Keeps the zeros below the total, so that a one always has some share and the product
        // below stays under 2^31. After four zeros at the start, 5 of 6 gives a share of 6826 in
        // 8192.
        m_total += m_zeros == m_total;
    }
    m_zeroShare = m_zeros * (kHalfRange / m_total) >> (31 - kShift);
    m_untilUpdate = m_cycle = std::min(5 * m_cycle / 4, kLongestCycle);
}

// Must come before the first `count`, since it creates the counts. Each symbol starts with a count
// of 1, and `m_cycle` is lent to `update` so that the total comes out as the number of symbols.
const std::vector<std::uint32_t>& SymbolModel::distribution()
{
    if (m_counts.empty()) {
        m_counts.assign(m_symbols, 1);
        m_distribution.resize(m_symbols);
        m_cycle = m_symbols;
        update();
        m_untilUpdate = m_cycle = (m_symbols + 6) / 2;
    }
    return m_distribution;
}

void SymbolModel::count(std::uint32_t symbol)
{
    ++m_counts[symbol];
    if (--m_untilUpdate == 0)
        update();
}

void SymbolModel::update()
{
    if ((m_total += m_cycle) > 1u << kShift) {
        m_total = 0;
        // Rounding up keeps each count at 1 or more, so no symbol loses its share.
        for (std::uint32_t& count : m_counts)
            m_total += count = (count + 1) / 2;
    }
    const std::uint32_t scale = kHalfRange / m_total;
    for (std::uint32_t symbol = 0, sum = 0; symbol < m_symbols; sum += m_counts[symbol++])
        m_distribution[symbol] = scale * sum >> (31 - kShift);
    m_untilUpdate = m_cycle = std::min(5 * m_cycle / 4, (m_symbols + 6) * 8);
}

ArithmeticDecoder::ArithmeticDecoder(ByteCursor& bytes) : m_bytes(bytes)
{
    for (int i = 0; i < 4 && !bytes.atEnd(); ++i)
        m_value = m_value << 8 | bytes.read<std::uint8_t>();
}

void ArithmeticDecoder::refill()
{
    // Shifting a length of zero would never bring it up to the shortest one.
    if (m_length == 0)
        throw OdError(eDamagedFile);
    for (; m_length < kShortestLength; m_length <<= 8)
        m_value = m_value << 8 | m_bytes.read<std::uint8_t>();
}

bool ArithmeticDecoder::bit(BitModel& model)
{
    const std::uint32_t split = model.zeroShare() * (m_length >> BitModel::kShift);
    const bool isOne = m_value >= split;
    m_value -= isOne ? split : 0;
    m_length = isOne ? m_length - split : split;
    refill();
    model.count(isOne);
    return isOne;
}

std::uint32_t ArithmeticDecoder::symbol(SymbolModel& model)
{
    const std::vector<std::uint32_t>& shares = model.distribution();
    const std::uint32_t unit = m_length >> SymbolModel::kShift;
    // The first share is 0, so there is always one before `following`. With shares 0, 8192, 16384
    // and 24576, a quotient of 9000 finds symbol 1. The last symbol also gets what rounding left
    // over of the length.
    const auto following = std::ranges::upper_bound(shares, m_value / unit);
    const std::uint32_t low = following[-1] * unit;
    m_length = (following == shares.end() ? m_length : *following * unit) - low;
    m_value -= low;
    refill();

    const auto found = std::uint32_t(following - shares.begin() - 1);
    model.count(found);
    return found;
}

std::uint32_t ArithmeticDecoder::rawBits(int count)
{
    constexpr int kMostAtOnce = 19;
    // The length is at least 2^24 here, so taking 19 bits still leaves 32 units. Longer numbers
    // come as their low 16 bits, then the rest.
    if (count > kMostAtOnce) {
        const std::uint32_t low = rawBits(16);
        return rawBits(count - 16) << 16 | low;
    }
    m_length >>= count;
    const std::uint32_t bits = m_value / m_length;
    m_value %= m_length;
    refill();
    return bits;
}

IntegerDecoder::IntegerDecoder(int bits, int contexts)
    : m_mask(UINT32_MAX >> (32 - bits)), m_magnitudes(symbolModels(contexts, bits + 1))
{
    // The entry for 0 is never used, but it keeps the index equal to the magnitude.
    for (int magnitude = 0; magnitude <= bits; ++magnitude)
        m_corrections.emplace_back(1 << std::min(magnitude, kModelledBits));
}

// A magnitude k covers -(2^k - 1) to -2^(k-1) and 2^(k-1) + 1 to 2^k. For k = 2, the codes 0 to 3
// give -3, -2, 3 and 4. Negative ones wrap as unsigned numbers.
std::uint32_t IntegerDecoder::correction(ArithmeticDecoder& decoder)
{
    if (m_magnitude == 0)
        return decoder.bit(m_smallest);
    if (m_magnitude == 32)
        return kHalfRange;
    std::uint32_t code = decoder.symbol(m_corrections[m_magnitude]);
    if (const int lowBits = m_magnitude - kModelledBits; lowBits > 0)
        code = code << lowBits | decoder.rawBits(lowBits);
    // The upper half of the codes are the positive corrections.
    return code >= 1u << (m_magnitude - 1) ? code + 1 : code - ((1u << m_magnitude) - 1);
}

std::int32_t IntegerDecoder::decode(ArithmeticDecoder& decoder, std::int32_t prediction, int context)
{
    // Set first, as `correction` reads it. The mask makes sums wrap: with 16 bits, 65530 + 10
    // gives 4.
    m_magnitude = int(decoder.symbol(m_magnitudes[context]));
    return std::int32_t((prediction + correction(decoder)) & m_mask);
}
