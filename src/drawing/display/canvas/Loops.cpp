/*
 * Builds loops by appending points and then recording where each loop ends. Points added by hand
 * stay pending until `closeLoop`, and `addLoop` or `addRectangle` would take them into its own
 * loop.
 */
#include "drawing/display/canvas/Loops.h"

#include "drawing/geometry/polygons/Polygon.h"

void Loops::clear()
{
    points.clear();
    ends.clear();
}

void Loops::closeLoop()
{
    const size_t first = ends.empty() ? 0 : ends.back();
    if (points.size() - first < 2)
        points.resize(first);
    else
        ends.push_back(uint32_t(points.size()));
}

void Loops::addLoop(std::span<const OdGePoint3d> loop)
{
    points.insert(points.end(), loop.begin(), loop.end());
    closeLoop();
}

void Loops::addRectangle(const QRectF& rectangle)
{
    for (const QPointF& corner :
         {rectangle.topLeft(), rectangle.topRight(), rectangle.bottomRight(), rectangle.bottomLeft()})
        points.push_back({corner.x(), corner.y(), 0});
    closeLoop();
}

OdGeExtents3d Loops::bounds() const
{
    // Pending points count too.
    return extentsOf(points);
}
