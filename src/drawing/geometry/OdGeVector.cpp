/*
 * Angles, turns and tolerance tests built on the dot and cross products. The parallel and
 * perpendicular tests normalise first, so their tolerance bounds the sine or cosine of an angle,
 * not a length.
 */
#include "drawing/geometry/OdGeVector.h"

OdGeVector3d OdGeVector3d::perpVector() const
{
    constexpr double kNearPole = 1.0 / 64;
    const OdGeVector3d unit = normal();
    const bool nearPole = std::abs(unit.x) < kNearPole && std::abs(unit.y) < kNearPole;
    return (nearPole ? kYAxis : kZAxis).crossProduct(unit).normal();
}

double OdGeVector3d::angleTo(const OdGeVector3d& v) const
{
    // Neither vector needs unit length, and near 0 and pi this stays accurate where an arc cosine
    // would not.
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double OdGeVector3d::angleTo(const OdGeVector3d& v, const OdGeVector3d& axis) const
{
    const double angle = angleTo(v);
    return crossProduct(v).dotProduct(axis) < 0 ? normalizedAngle(-angle) : angle;
}

OdGeVector3d OdGeVector3d::rotatedBy(double angle, const OdGeVector3d& axis) const
{
    const OdGeVector3d unit = axis.normal();
    // The part along the axis stays put; the rest turns in the plane across it.
    const OdGeVector3d along = unit * unit.dotProduct(*this);
    return along + (*this - along) * std::cos(angle) + unit.crossProduct(*this) * std::sin(angle);
}

bool OdGeVector3d::isEqualTo(const OdGeVector3d& v, const OdGeTol& tol) const
{
    return (*this - v).isZeroLength(tol);
}

bool OdGeVector3d::isParallelTo(const OdGeVector3d& v, const OdGeTol& tol) const
{
    // A zero vector stays zero here, so it counts as parallel to everything.
    return normal().crossProduct(v.normal()).isZeroLength(tol);
}

bool OdGeVector3d::isCodirectionalTo(const OdGeVector3d& v, const OdGeTol& tol) const
{
    return isParallelTo(v, tol) && dotProduct(v) > 0;
}

bool OdGeVector3d::isPerpendicularTo(const OdGeVector3d& v, const OdGeTol& tol) const
{
    return std::abs(normal().dotProduct(v.normal())) <= tol.equalVector;
}
