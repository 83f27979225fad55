/*
 * Measures polygons and clips segments and polygons with plain loops over the corners, keeping no
 * state between calls. The loops that walk outlines pair each corner with the one before it,
 * starting from the last, so the closing edge needs no case of its own and an empty polygon runs
 * no step. Tests for crossing put a corner that lies exactly on the line with one fixed side,
 * which counts an outline passing through it once. Clipping by a window is built on clipping by a
 * plane.
 */
#include "drawing/geometry/polygons/Polygon.h"

// Adds up a fan of triangles from the first corner; those outside a concave outline count negative
// and cancel out. Measuring from that corner keeps precision far from the origin. Fewer than three
// corners give 0.
double polygonArea(std::span<const OdGePoint2d> polygon)
{
    double twice = 0;
    for (size_t i = 2; i < polygon.size(); ++i)
        twice += (polygon[i - 1] - polygon[0]).crossProduct(polygon[i] - polygon[0]);
    return twice / 2;
}

OdGeVector3d polygonAreaVector(std::span<const OdGePoint3d> polygon)
{
    OdGeVector3d twice;
    for (size_t i = 2; i < polygon.size(); ++i)
        twice += (polygon[i - 1] - polygon[0]).crossProduct(polygon[i] - polygon[0]);
    return twice / 2;
}

OdGeExtents2d extentsOf(std::span<const OdGePoint2d> points)
{
    OdGeExtents2d box;
    for (const OdGePoint2d& point : points)
        box.addPoint(point);
    return box;
}

OdGeExtents3d extentsOf(std::span<const OdGePoint3d> points)
{
    OdGeExtents3d box;
    for (const OdGePoint3d& point : points)
        box.addPoint(point);
    return box;
}

// Counts the edges that cross the level line through the point to its right. The cross product
// tells the side without a division, and its sign is compared with the direction of the edge,
// since left of a rising edge is right of a falling one.
bool polygonContains(std::span<const OdGePoint2d> polygon, const OdGePoint2d& point)
{
    bool inside = false;
    for (size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        const OdGePoint2d& a = polygon[before];
        const OdGePoint2d& b = polygon[i];
        if ((a.y > point.y) != (b.y > point.y) && ((b - a).crossProduct(point - a) > 0) == (b.y > a.y))
            inside = !inside;
    }
    return inside;
}

bool segmentsMeet(const OdGePoint2d& a0, const OdGePoint2d& a1, const OdGePoint2d& b0, const OdGePoint2d& b1)
{
    const auto straddles = [](const OdGePoint2d& from, const OdGePoint2d& to, const OdGePoint2d& p,
                              const OdGePoint2d& q) {
        return (to - from).crossProduct(p - from) * (to - from).crossProduct(q - from) <= 0;
    };
    // For segments on one line each product is 0, so the boxes must decide: 0 to 1 and 2 to 3 on
    // the same axis straddle each other by the products, yet their boxes lie apart.
    return extentsOf(std::array{a0, a1}).intersects(extentsOf(std::array{b0, b1})) && straddles(a0, a1, b0, b1) &&
           straddles(b0, b1, a0, a1);
}

std::optional<OdGeInterval> clipSegment(const OdGePoint2d& start, const OdGePoint2d& end, const OdGeExtents2d& box)
{
    OdGeInterval kept;
    // Narrows the stretch by one axis. From -1 to 3 against a box from 0 to 2 it keeps (0 + 1) / 4
    // = 0.25 to (2 + 1) / 4 = 0.75. A run below zero enters by the high side, and a run of zero,
    // which cannot be divided by, is wholly in or out.
    const auto clip = [&](double from, double run, double low, double high) {
        if (run == 0)
            return from >= low && from <= high;
        kept.lower = std::max(kept.lower, ((run > 0 ? low : high) - from) / run);
        kept.upper = std::min(kept.upper, ((run > 0 ? high : low) - from) / run);
        return kept.lower <= kept.upper;
    };
    if (clip(start.x, end.x - start.x, box.min.x, box.max.x) && clip(start.y, end.y - start.y, box.min.y, box.max.y))
        return kept;
    return std::nullopt;
}

std::vector<OdGeInterval> clipSegment(const OdGePoint2d& start, const OdGePoint2d& end,
                                      std::span<const OdGePoint2d> polygon)
{
    if (start == end)
        return std::vector<OdGeInterval>(polygonContains(polygon, start) ? 1 : 0);
    const OdGeVector2d along = end - start;
    std::vector<double> crossings;
    for (size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        const OdGeVector2d a = polygon[before] - start;
        const OdGeVector2d b = polygon[i] - start;
        const double sideA = along.crossProduct(a);
        const double sideB = along.crossProduct(b);
        // The sides differ past this test, so the divisor below is not zero.
        if ((sideA > 0) == (sideB > 0))
            continue;
        const double param = along.dotProduct(a + (b - a) * (sideA / (sideA - sideB))) / along.lengthSqrd();
        // Crossings beyond the ends are moved to the ends and not dropped, as the pairing below
        // needs them. From x = 1 to 5 through a square from 0 to 2, the crossings -0.25 and 0.25
        // become 0 and 0.25, which is the stretch inside.
        crossings.push_back(param > 0 ? std::min(param, 1.) : 0);
    }
    std::ranges::sort(crossings);
    std::vector<OdGeInterval> inside;
    for (size_t i = 1; i < crossings.size(); i += 2) {
        if (crossings[i - 1] < crossings[i])
            inside.push_back({crossings[i - 1], crossings[i]});
    }
    return inside;
}

OdGePoint3dArray clipPolygon(std::span<const OdGePoint3d> polygon, const OdGePlane& plane)
{
    OdGePoint3dArray kept;
    for (size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        const double from = plane.signedDistanceTo(polygon[before]);
        const double to = plane.signedDistanceTo(polygon[i]);
        // Both signs are strict, so a corner on the plane is added once, by the test below.
        // Distances of -1 and 3 put the new corner at -1 / -4, a quarter of the way.
        if ((from < 0 && to > 0) || (from > 0 && to < 0))
            kept.push_back(polygon[before] + (polygon[i] - polygon[before]) * (from / (from - to)));
        if (to >= 0)
            kept.push_back(polygon[i]);
    }
    return kept;
}

// A convex window is what its edges' half-planes have in common, so clipping by one upright plane
// after another leaves the part within. `turn` makes the normals point inwards for a clockwise
// window too. An empty window clips nothing.
OdGePoint3dArray clipPolygon(std::span<const OdGePoint3d> polygon, std::span<const OdGePoint2d> convexWindow)
{
    const double turn = polygonArea(convexWindow) < 0 ? -1 : 1;
    OdGePoint3dArray kept(polygon.begin(), polygon.end());
    for (size_t i = 0, before = convexWindow.size() - 1; i < convexWindow.size(); before = i++) {
        const OdGeVector2d inward = (convexWindow[i] - convexWindow[before]).perpVector().normal() * turn;
        kept = clipPolygon(kept, OdGePlane{convexWindow[i].atHeight(), {inward.x, inward.y, 0}});
    }
    return kept;
}
