// What we take from a LAS point record.
#pragma once

#include "drawing/database/files/ByteCursor.h"

#include <array>

using LasColor = std::array<std::uint16_t, 3>;

struct LasPoint {
    /// Before the file's scale and offset.
    std::array<std::int32_t, 3> position{};
    std::uint16_t intensity = 0;
    LasColor color{};
};

struct LasPointFormat {
    int number = 0;
    int recordLength = 0;

    /// Those of LAS 1.4.
    bool isExtended() const { return number >= 6; }
    bool isValid() const;
    LasPoint decode(QByteArrayView record) const;
};

/// Gives a file's points in their order. Damage throws OdError.
class LasPointReader {
public:
    virtual ~LasPointReader() = default;
    virtual LasPoint next() = 0;
};
