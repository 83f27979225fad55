/*
 * Bounds a segment and finds parameters on its unbounded line, which callers must clamp to stay on
 * the segment.
 */
#include "drawing/geometry/curves/OdGeLineSeg3d.h"

OdGeExtents3d OdGeLineSeg3d::extents() const
{
    OdGeExtents3d box;
    box.addPoint(start);
    box.addPoint(end);
    return box;
}

double OdGeLineSeg3d::paramOf(const OdGePoint3d& point) const
{
    const OdGeVector3d along = end - start;
    // A segment without length answers 0, its start.
    return along.lengthSqrd() > 0 ? along.dotProduct(point - start) / along.lengthSqrd() : 0;
}

std::optional<std::pair<double, double>> OdGeLineSeg3d::nearestParams(const OdGeLineSeg3d& other) const
{
    constexpr double kParallelSineSqrd = 1e-24;
    const OdGeVector3d mine = end - start;
    const OdGeVector3d theirs = other.end - other.start;
    const OdGeVector3d across = mine.crossProduct(theirs);
    // Negated so that NaN is turned away along with parallels and segments without length.
    if (!(across.lengthSqrd() > kParallelSineSqrd * mine.lengthSqrd() * theirs.lengthSqrd()))
        return std::nullopt;
    const OdGeVector3d gap = other.start - start;
    // For (0,0)-(2,0) and (1,-1)-(1,1) both parameters come to 0.5.
    return std::pair{gap.crossProduct(theirs).dotProduct(across) / across.lengthSqrd(),
                     gap.crossProduct(mine).dotProduct(across) / across.lengthSqrd()};
}
