// The adaptive range coder under LAZ, and the coding of integers as corrections to a prediction. Every constant and
// rounding here is part of the format: the models must adapt exactly as the writer's did.
#pragma once

#include "drawing/database/files/ByteCursor.h"

#include <vector>

class BitModel {
public:
    static constexpr int kShift = 13;

    std::uint32_t zeroShare() const { return m_zeroShare; }
    void count(bool bit);

private:
    std::uint32_t m_zeros = 1;
    std::uint32_t m_total = 2;
    std::uint32_t m_zeroShare = 1 << (kShift - 1);
    std::uint32_t m_cycle = 4;
    std::uint32_t m_untilUpdate = 4;
};

class SymbolModel {
public:
    static constexpr int kShift = 15;

    /// It takes no memory until it is used.
    explicit SymbolModel(std::uint32_t symbols) : m_symbols(symbols) {}

    /// For each symbol, the share of those before it.
    const std::vector<std::uint32_t>& distribution();
    void count(std::uint32_t symbol);

private:
    void update();

    std::uint32_t m_symbols;
    std::vector<std::uint32_t> m_counts;
    std::vector<std::uint32_t> m_distribution;
    std::uint32_t m_total = 0;
    std::uint32_t m_cycle = 0;
    std::uint32_t m_untilUpdate = 0;
};

/// One model for each value of something decoded before.
inline std::vector<SymbolModel> symbolModels(std::size_t count, std::uint32_t symbols)
{
    return {count, SymbolModel(symbols)};
}

class ArithmeticDecoder {
public:
    /// Reads on from the cursor, which must outlive it. An empty stream has nothing to decode.
    explicit ArithmeticDecoder(ByteCursor& bytes);

    bool bit(BitModel& model);
    std::uint32_t symbol(SymbolModel& model);
    std::uint32_t rawBits(int count);

private:
    void refill();

    ByteCursor& m_bytes;
    std::uint32_t m_value = 0;
    std::uint32_t m_length = UINT32_MAX;
};

class IntegerDecoder {
public:
    /// For integers of 16 or 32 bits.
    IntegerDecoder(int bits, int contexts);

    std::int32_t decode(ArithmeticDecoder& decoder, std::int32_t prediction, int context = 0);
    /// The number of bits of the last correction, which predicts that of related ones.
    int lastMagnitude() const { return m_magnitude; }

private:
    std::uint32_t correction(ArithmeticDecoder& decoder);

    std::uint32_t m_mask;
    int m_magnitude = 0;
    std::vector<SymbolModel> m_magnitudes;
    BitModel m_smallest;
    std::vector<SymbolModel> m_corrections;
};
