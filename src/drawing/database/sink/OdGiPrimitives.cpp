/*
 * Builds circular arcs in any plane, and finds the box of any arc from its two ends and those
 * extremes that its sweep reaches.
 */
#include "drawing/database/sink/OdGiPrimitives.h"

OdGiArc OdGiArc::circular(const OdGePoint3d& center, double radius, const OdGeVector3d& normal, double start,
                          double sweep)
{
    const OdGeMatrix3d plane = OdGeMatrix3d::planeToWorld(normal);
    return {center, plane.xAxis() * radius, plane.yAxis() * radius, start, sweep};
}

OdGeExtents3d OdGiArc::extents() const
{
    OdGeExtents3d box;
    box.addPoint(pointAt(start));
    box.addPoint(pointAt(start + sweep));
    // A negative sweep covers the same points counted upwards from its far end.
    const double lowest = std::min(start, start + sweep);
    for (int axis = 0; axis < 3; ++axis) {
        // The arc is flat along this axis, and the length below would be zero.
        if (xAxis[axis] == 0 && yAxis[axis] == 0)
            continue;
        // Not through the squares, which vanish for a tiny arc and would leave its extremes at its centre.
        const double length = std::hypot(xAxis[axis], yAxis[axis]);
        // A coordinate is largest where (cos t, sin t) points along this vector, and smallest
        // opposite. For a quarter circle of radius 5 from angle 0, x peaks at 0, which is swept;
        // its low at pi is not, so x runs from 0 to 5.
        const OdGeVector2d towardsExtreme{xAxis[axis] / length, yAxis[axis] / length};
        for (const OdGeVector2d& unit : {towardsExtreme, -towardsExtreme}) {
            if (std::abs(sweep) >= kTwoPi || normalizedAngle(unit.angle() - lowest) <= std::abs(sweep))
                box.addPoint(center + xAxis * unit.x + yAxis * unit.y);
        }
    }
    return box;
}
