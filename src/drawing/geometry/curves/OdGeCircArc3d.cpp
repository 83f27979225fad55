/*
 * Converts between the arc that drawings store and the elliptical form used for evaluation, and
 * builds an arc from three points. Angles are measured from `perpVector()` of the normal in both
 * directions, so that a round trip keeps them.
 */
#include "drawing/geometry/curves/OdGeCircArc3d.h"

std::optional<OdGeCircArc3d> OdGeCircArc3d::throughPoints(const OdGePoint3d& start, const OdGePoint3d& middle,
                                                          const OdGePoint3d& end)
{
    const OdGeVector3d toMiddle = middle - start;
    const OdGeVector3d toEnd = end - start;
    // Unit vectors make this a test of angle, whatever the size; a start that coincides with
    // another point fails too.
    if (toMiddle.normal().crossProduct(toEnd.normal()).isZeroLength())
        return std::nullopt;
    // Start, middle and end run counter-clockwise about this, as the angles require.
    const OdGeVector3d up = toMiddle.crossProduct(toEnd);
    const OdGeVector3d toCenter =
        (toEnd * toMiddle.lengthSqrd() - toMiddle * toEnd.lengthSqrd()).crossProduct(up) / (2 * up.lengthSqrd());
    const OdGeVector3d normal = up.normal();
    const OdGeVector3d xAxis = normal.perpVector();
    return OdGeCircArc3d{start + toCenter, normal, toCenter.length(), xAxis.angleTo(-toCenter, normal),
                         xAxis.angleTo(toEnd - toCenter, normal)};
}

OdGeCircArc3d OdGeCircArc3d::fromEllipArc(const OdGeEllipArc3d& arc)
{
    // Without a normal there is no plane to measure in, so a circle of radius 0 remains.
    if (arc.normal().isZeroLength())
        return {arc.center};
    const OdGeVector3d normal = arc.normal();
    const double start = normalizedAngle(normal.perpVector().angleTo(arc.majorAxis, normal) + arc.startAngle);
    return {arc.center, normal, arc.majorAxis.length(), start,
            arc.isClosed() ? start + kTwoPi : normalizedAngle(start + arc.sweep())};
}

OdGeEllipArc3d OdGeCircArc3d::asEllipArc() const
{
    const OdGeVector3d xAxis = normal.perpVector() * radius;
    return {center, xAxis, normal.normal().crossProduct(xAxis), startAngle, startAngle + sweep()};
}

OdGeCircArc3d OdGeCircArc3d::facing(const OdGeVector3d& up) const
{
    // An `up` within the arc's plane changes nothing.
    return normal.dotProduct(up) < 0 ? fromEllipArc(asEllipArc().reversed()) : *this;
}
