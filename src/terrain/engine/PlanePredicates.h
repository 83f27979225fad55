// The two questions that a Delaunay triangulation asks of its points, answered without the doubt of rounding: on
// which side of a line a point lies, and whether it lies inside a circle. Each first tries plain doubles with a bound
// on their error, then twice the precision. Below what twice the precision can tell apart, the answer is 0: exactly
// on the line or on the circle.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <cmath>

namespace plane {

namespace detail {

// The most that rounding can move the plain determinants, as a share of the sum of the magnitudes of their terms.
constexpr double kOrientationError = 3.3306690738754716e-16;
constexpr double kCircleError = 1.1102230246251577e-15;

int orientationWide(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c, double magnitude);
int inCircleWide(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c, const OdGePoint2d& d,
                 double magnitude);

inline int signOf(double value)
{
    return (value > 0) - (value < 0);
}

} // namespace detail

/// Positive when `a`, `b`, `c` turn counter-clockwise, negative when clockwise, 0 on one line.
inline int orientation(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c)
{
    const double left = (b.x - a.x) * (c.y - a.y);
    const double right = (b.y - a.y) * (c.x - a.x);
    const double magnitude = std::abs(left) + std::abs(right);
    if (std::abs(left - right) > detail::kOrientationError * magnitude)
        return detail::signOf(left - right);
    return detail::orientationWide(a, b, c, magnitude);
}

/// For `a`, `b`, `c` counter-clockwise: positive when `d` lies inside their circle, negative outside, 0 on it.
inline int inCircle(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c, const OdGePoint2d& d)
{
    const double adx = a.x - d.x, ady = a.y - d.y;
    const double bdx = b.x - d.x, bdy = b.y - d.y;
    const double cdx = c.x - d.x, cdy = c.y - d.y;
    const double aLift = adx * adx + ady * ady;
    const double bLift = bdx * bdx + bdy * bdy;
    const double cLift = cdx * cdx + cdy * cdy;
    const double bc = bdx * cdy, cb = cdx * bdy;
    const double ca = cdx * ady, ac = adx * cdy;
    const double ab = adx * bdy, ba = bdx * ady;
    const double determinant = aLift * (bc - cb) + bLift * (ca - ac) + cLift * (ab - ba);
    const double magnitude = aLift * (std::abs(bc) + std::abs(cb)) + bLift * (std::abs(ca) + std::abs(ac)) +
                             cLift * (std::abs(ab) + std::abs(ba));
    if (std::abs(determinant) > detail::kCircleError * magnitude)
        return detail::signOf(determinant);
    return detail::inCircleWide(a, b, c, d, magnitude);
}

} // namespace plane
