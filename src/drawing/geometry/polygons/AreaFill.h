// Covers the area inside any set of closed contours with triangles. The contours may cross themselves and each other,
// overlap, nest and run either way, as those of hatches and glyphs do. A line sweeps upwards and cuts the area into
// trapezoids, so the triangles have corners of their own.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <span>

enum class FillRule { kEvenOdd, kNonZero };

/// Three points for each triangle, counter-clockwise.
OdGePoint2dArray fillTriangles(std::span<const OdGePoint2dArray> contours, FillRule rule = FillRule::kEvenOdd);
