// Grows or shrinks a polygon, through Clipper.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <span>

enum class OffsetJoin { Round, Mitred };

/// A positive distance grows it, whichever way it runs; two points are a segment, which is outlined. Shrinking can
/// leave several polygons, or none. Each runs counter-clockwise, but for the holes that growing can close.
/// Throws eInvalidInput for sizes beyond Clipper's integers.
std::vector<OdGePoint2dArray> OffsetPoints(std::span<const OdGePoint2d> polygon, double distance, OffsetJoin join);
