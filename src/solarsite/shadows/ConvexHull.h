// The convex hull of points of the plane, by Graham's scan.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <vector>

namespace Hull {

/// 1 when p, q, r turn counter-clockwise, -1 clockwise, 0 when they are on one line.
int Orientation(const OdGePoint2d& p, const OdGePoint2d& q, const OdGePoint2d& r);
/// The lowest, then the leftmost.
bool PivotLess(const OdGePoint2d& a, const OdGePoint2d& b);
/// Whether b lies counter-clockwise of a as seen from the pivot; on one line, whether a is nearer.
bool PolarLess(const OdGePoint2d& pivot, const OdGePoint2d& a, const OdGePoint2d& b);

} // namespace Hull

/// Counter-clockwise from the lowest point. Fewer than three points come back as they are; points on a side of the
/// hull are dropped, except among the first three after sorting.
std::vector<OdGePoint2d> ConvexHull(std::vector<OdGePoint2d> points);
