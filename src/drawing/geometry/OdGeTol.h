// The tolerance under which two points, or two directions, count as equal, and the angle helpers that go with it.
#pragma once

#include <cmath>
#include <numbers>

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kHalfPi = kPi / 2;

struct OdGeTol {
    double equalPoint = 1e-10;
    double equalVector = 1e-10;

    /// The default of every comparison. A project's settings may change it.
    static OdGeTol global;
};

inline OdGeTol OdGeTol::global;

constexpr double toRadians(double degrees)
{
    return degrees * (kPi / 180);
}

constexpr double toDegrees(double radians)
{
    return radians * (180 / kPi);
}

/// The same direction, from 0 up to but not including a full turn.
inline double normalizedAngle(double radians)
{
    const double angle = std::fmod(radians, kTwoPi);
    if (angle >= 0)
        return angle;
    return angle + kTwoPi < kTwoPi ? angle + kTwoPi : 0;
}
