// How LAZ predicts the fields that its two generations of point formats share.
#pragma once

#include "cloudex/ArithmeticDecoder.h"
#include "cloudex/LasPoint.h"

/// Near the median of the last five values, at little cost.
class RunningMedian {
public:
    std::int32_t get() const { return m_sorted[2]; }
    void add(std::int32_t value);

private:
    std::array<std::int32_t, 5> m_sorted{};
    bool m_dropsHighest = true;
};

class PositionDecoder {
public:
    explicit PositionDecoder(std::int32_t firstHeight) { m_heights.fill(firstHeight); }

    /// Steps in plan are predicted from those of the same kind of return, 0 to 15.
    void movePlan(ArithmeticDecoder& decoder, LasPoint& point, int kind, bool isOnlyReturn);
    /// After `movePlan`. Heights are predicted from the return as far from the last of its pulse.
    void moveHeight(ArithmeticDecoder& decoder, LasPoint& point, int returnNumber, int returnCount);

private:
    IntegerDecoder m_x{32, 2};
    IntegerDecoder m_y{32, 22};
    IntegerDecoder m_z{32, 20};
    std::array<std::array<RunningMedian, 2>, 16> m_steps;
    std::array<std::int32_t, 8> m_heights;
};

class ColorDecoder {
public:
    LasColor next(ArithmeticDecoder& decoder, const LasColor& last);

private:
    SymbolModel m_changedBytes{128};
    std::vector<SymbolModel> m_differences = symbolModels(6, 256);
};
