/*
 * Answers whether a polygon lies inside an area or touches it, the area being a set of loops under
 * the odd-even rule. Both questions come down to two checks: whether the polygon's first point is
 * inside, and whether the area's boundary reaches the polygon. Bounding boxes rule out distant
 * shapes before the edges are compared.
 */
#include "solar/layout/PlaneArea.h"

#include "drawing/geometry/polygons/Polygon.h"
#include "solar/layout/OffsetPoints.h"

#include <algorithm>

namespace {

constexpr double kTolerance = 1;

bool edgeMeets(const OdGePoint2d& start, const OdGePoint2d& end, std::span<const OdGePoint2d> polygon)
{
    // The remainder joins the last point to the first, so the closing edge is tested too.
    for (size_t i = 0; i < polygon.size(); ++i) {
        if (segmentsMeet(start, end, polygon[i], polygon[(i + 1) % polygon.size()]))
            return true;
    }
    return false;
}

} // namespace

PlaneArea::PlaneArea(std::vector<OdGePoint2dArray> loops) : m_loops(std::move(loops))
{
    // Empty loops have to go, because boundaryReaches reads the first and last point of each loop.
    std::erase_if(m_loops, [](const OdGePoint2dArray& loop) { return loop.empty(); });
    for (const OdGePoint2dArray& loop : m_loops)
        m_box.addExt(extentsOf(loop));
}

PlaneArea PlaneArea::withTolerance(const OdGePoint2dArray& polygon)
{
    return PlaneArea(OffsetPoints(polygon, kTolerance, OffsetJoin::Mitred));
}

bool PlaneArea::contains(std::span<const OdGePoint2d> polygon) const
{
    // If one point is inside and the boundary nowhere reaches the polygon, the rest of it must be
    // inside as well, so one point is enough. The check for an empty polygon has to precede
    // front().
    return !polygon.empty() && containsPoint(polygon.front()) && !boundaryReaches(polygon, extentsOf(polygon));
}

bool PlaneArea::touches(std::span<const OdGePoint2d> polygon, const OdGeExtents2d& polygonBox) const
{
    return m_box.intersects(polygonBox) && (containsPoint(polygon.front()) || boundaryReaches(polygon, polygonBox));
}

bool PlaneArea::containsPoint(const OdGePoint2d& point) const
{
    const auto surrounds = [&](const OdGePoint2dArray& loop) { return polygonContains(loop, point); };
    // A point within a hole lies in 2 loops, the outer one and the hole, and so counts as outside.
    return m_box.contains(point) && std::ranges::count_if(m_loops, surrounds) % 2 == 1;
}

bool PlaneArea::boundaryReaches(std::span<const OdGePoint2d> polygon, const OdGeExtents2d& polygonBox) const
{
    for (const OdGePoint2dArray& loop : m_loops) {
        // Finds a loop that lies wholly within the polygon, such as a small zone under a large
        // module, where no edges meet.
        if (polygonContains(polygon, loop.front()))
            return true;
        // Starting from the last point makes the closing edge the first one tested.
        OdGePoint2d start = loop.back();
        for (const OdGePoint2d& end : loop) {
            OdGeExtents2d edgeBox{start, start};
            edgeBox.addPoint(end);
            if (edgeBox.intersects(polygonBox) && edgeMeets(start, end, polygon))
                return true;
            start = end;
        }
    }
    return false;
}

bool anyContains(std::span<const PlaneArea> areas, std::span<const OdGePoint2d> polygon)
{
    return std::ranges::any_of(areas, [&](const PlaneArea& area) { return area.contains(polygon); });
}

bool anyTouches(std::span<const PlaneArea> areas, std::span<const OdGePoint2d> polygon)
{
    // Worked out once and shared by all the areas.
    const OdGeExtents2d box = extentsOf(polygon);
    return std::ranges::any_of(areas, [&](const PlaneArea& area) { return area.touches(polygon, box); });
}
