/*
 * Handles an arc by its centre, two axis vectors and a range of angles, without needing the axes
 * to be perpendicular. Angles are compared with a small slack, so that rounding at the start or
 * end does not cost a whole turn. Sampling goes through chordCount() to arcChordCount(), which
 * turns a permitted deviation into a number of equal steps.
 */
#include "drawing/geometry/curves/OdGeEllipArc3d.h"

namespace {

constexpr double kAngleTolerance = 1e-10;
constexpr double kShapeTolerance = 1e-9;

} // namespace

// A deviation of 0 falls to the narrowest step, 4096 chords to a full turn. With radius 1 and
// deviation 0.005 the step is 0.2, so a full turn takes 32 chords.
int arcChordCount(double radius, double sweep, double deviation)
{
    constexpr double kWidestStep = kPi / 4;
    constexpr double kNarrowestStep = kTwoPi / 4096;
    // The sagitta of a chord is radius * step^2 / 8, or a little less.
    const double ideal = std::sqrt(8 * deviation / std::abs(radius));
    const double step = ideal > kNarrowestStep ? std::min(ideal, kWidestStep) : kNarrowestStep;
    const double turn = std::abs(sweep) < kTwoPi ? std::abs(sweep) : kTwoPi;
    // Without the slack, rounding could turn the 2 chords of a quarter turn into 3.
    return std::max(1, int(std::ceil(turn / step - kAngleTolerance)));
}

double sweepBetween(double startAngle, double endAngle)
{
    const double sweep = normalizedAngle(endAngle - startAngle);
    return sweep > kAngleTolerance ? sweep : kTwoPi;
}

bool OdGeEllipArc3d::isClosed() const
{
    return sweep() >= kTwoPi - kAngleTolerance;
}

bool OdGeEllipArc3d::isCircular() const
{
    const double slack = kShapeTolerance * majorAxis.lengthSqrd();
    return std::abs(majorAxis.lengthSqrd() - minorAxis.lengthSqrd()) <= slack &&
           std::abs(majorAxis.dotProduct(minorAxis)) <= slack;
}

// Each cross product cancels one axis and leaves the share of the other, both scaled alike, so
// skewed axes and points off the plane work too.
double OdGeEllipArc3d::paramOf(const OdGePoint3d& point) const
{
    const OdGeVector3d offset = point - center;
    const OdGeVector3d up = normal();
    const double angle =
        std::atan2(majorAxis.crossProduct(offset).dotProduct(up), offset.crossProduct(minorAxis).dotProduct(up));
    // A point a hair before the start stays there instead of landing a full turn later.
    return startAngle + normalizedAngle(angle - startAngle + kAngleTolerance) - kAngleTolerance;
}

bool OdGeEllipArc3d::covers(double angle) const
{
    return normalizedAngle(angle - startAngle + kAngleTolerance) <= sweep() + 2 * kAngleTolerance;
}

OdGeExtents3d OdGeEllipArc3d::extents() const
{
    if (isClosed()) {
        const OdGeVector3d reach{std::hypot(majorAxis.x, minorAxis.x), std::hypot(majorAxis.y, minorAxis.y),
                                 std::hypot(majorAxis.z, minorAxis.z)};
        return {center - reach, center + reach};
    }
    OdGeExtents3d box;
    box.addPoint(startPoint());
    box.addPoint(endPoint());
    for (int axis = 0; axis < 3; ++axis) {
        if (majorAxis[axis] == 0 && minorAxis[axis] == 0)
            continue;
        // Each coordinate is a cosine wave over the angle: it peaks here and is lowest half a turn
        // on.
        const double farthest = std::atan2(minorAxis[axis], majorAxis[axis]);
        for (const double angle : {farthest, farthest + kPi}) {
            if (covers(angle))
                box.addPoint(evalPoint(angle));
        }
    }
    return box;
}

OdGeEllipArc3d OdGeEllipArc3d::transformedBy(const OdGeMatrix3d& matrix) const
{
    return {matrix * center, matrix * majorAxis, matrix * minorAxis, startAngle, endAngle};
}

OdGeEllipArc3d OdGeEllipArc3d::principal() const
{
    if (isCircular())
        return *this;
    // The parameter of the longest radius. With axes (1, 0) and (0, 2) it is a quarter turn: the
    // axes become (0, 2) and (-1, 0), and both angles drop by a quarter turn.
    const double shift =
        std::atan2(2 * majorAxis.dotProduct(minorAxis), majorAxis.lengthSqrd() - minorAxis.lengthSqrd()) / 2;
    return {center, evalDerivative(shift - kHalfPi), evalDerivative(shift), startAngle - shift, endAngle - shift};
}

int OdGeEllipArc3d::chordCount(double deviation) const
{
    // The root is never less than the longest radius, even for skewed axes.
    return arcChordCount(
        std::sqrt(std::max(majorAxis.lengthSqrd(), minorAxis.lengthSqrd()) + std::abs(majorAxis.dotProduct(minorAxis))),
        sweep(), deviation);
}

void OdGeEllipArc3d::appendSamplePoints(double deviation, OdGePoint3dArray& points) const
{
    const int count = chordCount(deviation);
    const OdGeVector2d step = OdGeVector2d::fromAngle(sweep() / count);
    OdGeVector2d direction = OdGeVector2d::fromAngle(startAngle);
    const size_t first = points.size();
    for (int i = 0; i < count; ++i) {
        points.push_back(center + majorAxis * direction.x + minorAxis * direction.y);
        // Turning the direction by one step spares a sine and cosine per point. The last point is
        // set apart from this, so drift does not reach it.
        direction = direction * step.x + direction.perpVector() * step.y;
    }
    points.push_back(isClosed() ? OdGePoint3d(points[first]) : endPoint());
}
