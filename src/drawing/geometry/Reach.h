// How large a value that the user gives a drawing may be: a coordinate, a distance, a radius, a factor. The prompts
// and the panes ask again for what lies beyond, rather than make an entity that no view, extents or file can carry.
#pragma once

#include "drawing/geometry/OdGePoint.h"

/// The widest site lies within 5e9 units of its origin, and a survey in micrometres within 1e15, which keeps every
/// digit; at 1e20 a double still parts points some 20,000 units apart. What entities make of such values (a centre
/// plus a radius, a corner scaled, a square for a distance) stays far inside what doubles hold, and far below 1e30,
/// where the display gives up a primitive. 1e308, which parses, makes extents infinite and views empty.
inline constexpr double kReach = 1e20;

/// False for what is not finite.
constexpr bool isWithinReach(double value)
{
    return value >= -kReach && value <= kReach;
}

constexpr bool isWithinReach(const OdGePoint3d& point)
{
    return isWithinReach(point.x) && isWithinReach(point.y) && isWithinReach(point.z);
}
