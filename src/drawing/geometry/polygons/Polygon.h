// Measures of plain polygons, and which points and segments lie in them. A polygon is its corners in order, either
// way round; repeating the first at the end does no harm. Inside is decided by the even-odd rule.
#pragma once

#include "drawing/geometry/OdGeExtents.h"
#include "drawing/geometry/OdGeInterval.h"

#include <optional>
#include <span>

/// Positive when it runs counter-clockwise.
double polygonArea(std::span<const OdGePoint2d> polygon);
/// Along the counter-clockwise normal, and as long as the area.
OdGeVector3d polygonAreaVector(std::span<const OdGePoint3d> polygon);
OdGeExtents2d extentsOf(std::span<const OdGePoint2d> points);
OdGeExtents3d extentsOf(std::span<const OdGePoint3d> points);

/// A point just on the outline may count as either.
bool polygonContains(std::span<const OdGePoint2d> polygon, const OdGePoint2d& point);
/// Whether two segments cross, touch or overlap.
bool segmentsMeet(const OdGePoint2d& a0, const OdGePoint2d& a1, const OdGePoint2d& b0, const OdGePoint2d& b1);

/// The stretch that lies in the box, by a parameter that runs from 0 to 1 along the segment.
std::optional<OdGeInterval> clipSegment(const OdGePoint2d& start, const OdGePoint2d& end, const OdGeExtents2d& box);
/// The stretches that lie inside the polygon, in order.
std::vector<OdGeInterval> clipSegment(const OdGePoint2d& start, const OdGePoint2d& end,
                                      std::span<const OdGePoint2d> polygon);
/// The part of a polygon on the side that the plane's normal points to.
OdGePoint3dArray clipPolygon(std::span<const OdGePoint3d> polygon, const OdGePlane& plane);
/// The part of a polygon in space that, seen from above, lies in a convex window.
OdGePoint3dArray clipPolygon(std::span<const OdGePoint3d> polygon, std::span<const OdGePoint2d> convexWindow);
