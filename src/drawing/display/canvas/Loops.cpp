#include "drawing/display/canvas/Loops.h"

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

OdGeExtents3d Loops::bounds() const
{
    OdGeExtents3d box;
    for (const OdGePoint3d& point : points)
        box.addPoint(point);
    return box;
}

bool Loops::encloses(const OdGePoint2d& point) const
{
    bool isInside = false;
    forEachEdge([&](const OdGePoint3d& a, const OdGePoint3d& b) {
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            isInside = !isInside;
    });
    return isInside;
}
