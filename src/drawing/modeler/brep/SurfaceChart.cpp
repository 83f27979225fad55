#include "drawing/modeler/brep/SurfaceChart.h"

namespace {

constexpr double kChordAngle = kTwoPi / kChordsPerTurn;

} // namespace

SurfaceChart::SurfaceChart(const BrepSurface& surface, const std::vector<OdGePoint3dArray>& border) : m_surface(surface)
{
    if (surface.kind == BrepSurface::kSphere)
        m_surface.tubeRadius = std::exchange(m_surface.radius, 0);
    if (surface.kind != BrepSurface::kCone)
        return;
    OdGeExtents2d span;
    for (const OdGePoint3dArray& loop : border) {
        for (const OdGePoint3d& point : loop)
            span.addPoint(place(point));
    }
    // A single ring bounds a cone that runs up to its tip.
    if (border.size() == 1 && surface.slope != 0)
        span.addPoint({0, -surface.radius / surface.slope});
    if (span.diagonal().y > 0)
        m_unitHeight = span.diagonal().y;
}

OdGePoint2d SurfaceChart::place(const OdGePoint3d& point) const
{
    const OdGeVector3d offset = point - m_surface.origin;
    const OdGeVector2d flat{offset.dotProduct(m_surface.reference),
                            offset.dotProduct(m_surface.axis.crossProduct(m_surface.reference)) / m_surface.ratio};
    const double height = offset.dotProduct(m_surface.axis);
    if (m_surface.kind == BrepSurface::kCone)
        return {flat.angle() / kChordAngle, height / m_unitHeight};
    return {flat.angle() / kChordAngle, std::atan2(height, flat.length() - m_surface.radius) / kChordAngle};
}

OdGeVector3d SurfaceChart::radial(double x, double along, double across) const
{
    return m_surface.reference * (std::cos(x * kChordAngle) * along) +
           m_surface.axis.crossProduct(m_surface.reference) * (std::sin(x * kChordAngle) * across);
}

OdGePoint3d SurfaceChart::pointAt(const OdGePoint2d& place) const
{
    const bool isCone = m_surface.kind == BrepSurface::kCone;
    const OdGeVector2d tube = OdGeVector2d::fromAngle(place.y * kChordAngle) * m_surface.tubeRadius;
    const double height = isCone ? place.y * m_unitHeight : tube.y;
    const double radius = m_surface.radius + (isCone ? height * m_surface.slope : tube.x);
    return m_surface.origin + m_surface.axis * height + radial(place.x, radius, radius * m_surface.ratio);
}

OdGeVector3d SurfaceChart::normalAt(const OdGePoint2d& place) const
{
    if (m_surface.kind == BrepSurface::kCone)
        return (radial(place.x, 1, 1 / m_surface.ratio) - m_surface.axis * m_surface.slope).normal();
    const OdGeVector2d tube = OdGeVector2d::fromAngle(place.y * kChordAngle);
    return radial(place.x, tube.x, tube.x) + m_surface.axis * tube.y;
}

bool SurfaceChart::wrapsInY() const
{
    return m_surface.kind == BrepSurface::kTorus && m_surface.radius > m_surface.tubeRadius;
}

std::optional<double> SurfaceChart::pole(bool isUpper) const
{
    if (m_surface.kind == BrepSurface::kCone) {
        if (m_surface.slope == 0 || (m_surface.slope < 0) != isUpper)
            return std::nullopt;
        return -m_surface.radius / m_surface.slope / m_unitHeight;
    }
    if (wrapsInY())
        return std::nullopt;
    const double latitude = std::acos(std::clamp(-m_surface.radius / m_surface.tubeRadius, -1., 1.)) / kChordAngle;
    return isUpper ? latitude : -latitude;
}
