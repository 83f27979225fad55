/*
 * Finds the hull by sorting the points around the lowest one and scanning them with a stack.
 * PivotLess picks that point, PolarLess orders the others around it, and Orientation decides both
 * the order and which points the scan drops.
 */
#include "solarsite/shadows/ConvexHull.h"

#include <algorithm>

int Hull::Orientation(const OdGePoint2d& p, const OdGePoint2d& q, const OdGePoint2d& r)
{
    // Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1, so a left turn.
    const double cross = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

bool Hull::PivotLess(const OdGePoint2d& a, const OdGePoint2d& b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

bool Hull::PolarLess(const OdGePoint2d& pivot, const OdGePoint2d& a, const OdGePoint2d& b)
{
    const int turn = Orientation(pivot, a, b);
    if (turn != 0)
        return turn == 1;
    const auto squaredDistance = [&](const OdGePoint2d& point) {
        return (point.x - pivot.x) * (point.x - pivot.x) + (point.y - pivot.y) * (point.y - pivot.y);
    };
    return squaredDistance(a) < squaredDistance(b);
}

std::vector<OdGePoint2d> ConvexHull(std::vector<OdGePoint2d> points)
{
    if (points.size() < 3)
        return points;
    std::size_t pivot = 0;
    for (std::size_t index = 1; index < points.size(); ++index)
        if (Hull::PivotLess(points[index], points[pivot]))
            pivot = index;
    // The pivot must be in front before the sort, which leaves it out and measures every angle
    // from it.
    std::swap(points[0], points[pivot]);
    const OdGePoint2d origin = points[0];
    std::sort(points.begin() + 1, points.end(),
              [&](const OdGePoint2d& a, const OdGePoint2d& b) { return Hull::PolarLess(origin, a, b); });

    std::vector<OdGePoint2d> stack(points.begin(), points.begin() + 3);
    for (std::size_t index = 3; index < points.size(); ++index) {
        // Only a left turn keeps the last point, so points on a straight line and duplicates are
        // popped too.
        while (stack.size() >= 2 && Hull::Orientation(stack[stack.size() - 2], stack.back(), points[index]) != 1)
            stack.pop_back();
        stack.push_back(points[index]);
    }
    return stack;
}
