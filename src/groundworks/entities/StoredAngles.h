// The angle constants with which stored ground-works drawings were placed. They are not quite those of full
// precision, and drawing with others would move what the files show by a hair.
#pragma once

/// Degrees to radians.
inline constexpr double kStoredDegree = 0.0174532925239284;
inline constexpr double kStoredQuarterTurn = 1.5707963267949;
inline constexpr double kStoredHalfTurn = 3.1415926535898;
inline constexpr double kStoredFullTurn = 6.2831853071796;
