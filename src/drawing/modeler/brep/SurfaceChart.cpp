/*
 * Converts between points in space and places on the map, with one set of formulas for cones, one
 * shared by spheres and tori, and a detour through the parameters for splines. The constructor has
 * to settle the scales first: units per parameter for a spline, the unit height for a cone, and a
 * sphere rewritten as a torus of zero radius. From then on `place` and `pointAt` undo each other
 * for points of the surface, up to whole turns, and `normalAt`, `wrapsInY` and `pole` read the
 * same fields, which no longer change.
 */
#include "drawing/modeler/brep/SurfaceChart.h"

namespace {

// One unit of the map as an angle: 360 / 48 = 7.5 degrees.
constexpr double kChordAngle = kTwoPi / kChordsPerTurn;
/// Across an open spline: less than half a turn, which the outline would take for a jump round the seam.
constexpr int kMostOpenChords = kChordsPerTurn * 2 / 5;
/// Along it.
constexpr int kMostChords = kChordsPerTurn * 2;

// `std::fmod` keeps the sign of `value`, so -1 with a period of 48 comes out as -1 and is lifted
// to 47.
double positiveRemainder(double value, double period)
{
    const double remainder = std::fmod(value, period);
    return remainder < 0 ? remainder + period : remainder;
}

} // namespace

SurfaceChart::SurfaceChart(const BrepSurface& surface, const std::vector<OdGePoint3dArray>& border) : m_surface(surface)
{
    if (const SplineSurface* spline = surface.spline.get(); surface.kind == BrepSurface::kSpline && spline) {
        using enum SplineSurface::Direction;
        const std::array<int, 2> chords{spline->chordsAlong(kU), spline->chordsAlong(kV)};
        const auto& closed = spline->isClosed;
        // A single closed direction becomes X. With none closed, X takes the one of fewer chords:
        // 10 along U and 4 along V turn the map. With both closed, X stays on U.
        m_isTurned = closed[kU] != closed[kV] ? closed[kV] : !closed[kU] && chords[kV] < chords[kU];
        const SplineSurface::Direction across = m_isTurned ? kV : kU;
        for (const SplineSurface::Direction direction : {kU, kV}) {
            // A closed direction measures exactly one turn, 48 units, whatever its chords, because
            // `placeOfParams` wraps X at that period. Open ones are capped at 48 * 2 / 5 = 19
            // units across and 96 along.
            const double units = closed[direction]     ? kChordsPerTurn
                                 : direction == across ? std::min(chords[direction], kMostOpenChords)
                                                       : std::min(chords[direction], kMostChords);
            m_unitsPerParam[direction] = units / (spline->endParam(direction) - spline->startParam(direction));
        }
        return;
    }
    // A sphere is a torus whose tube is centred on the axis itself, so its radius moves to the
    // tube and the formulas below need no case for it.
    if (surface.kind == BrepSurface::kSphere)
        m_surface.tubeRadius = std::exchange(m_surface.radius, 0);
    if (surface.kind != BrepSurface::kCone)
        return;
    // `place` divides by `m_unitHeight`, which is still 1 here, so the span is measured in real
    // heights. The field may only be set after the loop.
    OdGeExtents2d span;
    for (const OdGePoint3dArray& loop : border) {
        for (const OdGePoint3d& point : loop)
            span.addPoint(place(point));
    }
    // A single ring bounds a cone that runs up to its tip.
    if (border.size() == 1 && surface.slope != 0)
        span.addPoint({0, -surface.radius / surface.slope});
    // A span without height keeps the unit of 1, so that nothing is divided by zero.
    if (span.diagonal().y > 0)
        m_unitHeight = span.diagonal().y;
}

OdGePoint2d SurfaceChart::placeOfParams(const OdGePoint2d& params) const
{
    const SplineSurface& spline = *m_surface.spline;
    const double x = (params.x - spline.startParam(SplineSurface::kU)) * m_unitsPerParam[0];
    const double y = (params.y - spline.startParam(SplineSurface::kV)) * m_unitsPerParam[1];
    // A quarter turn, not a swap of the two: swapping would mirror the map and make its
    // counter-clockwise loops run clockwise.
    const OdGePoint2d place = m_isTurned ? OdGePoint2d{y, -x} : OdGePoint2d{x, y};
    const bool isClosed = spline.isClosed[m_isTurned ? 1 : 0];
    return {isClosed ? positiveRemainder(place.x, kChordsPerTurn) : place.x, place.y};
}

// The inverse of `placeOfParams`, quarter turn included. A place outside the spline is brought
// back to its range, by whole periods in a closed direction and to the nearest end in an open one.
OdGePoint2d SurfaceChart::paramsOfPlace(const OdGePoint2d& place) const
{
    const SplineSurface& spline = *m_surface.spline;
    const auto paramAt = [&](SplineSurface::Direction direction, double units) {
        const double start = spline.startParam(direction), end = spline.endParam(direction);
        const double param = start + units / m_unitsPerParam[direction];
        return spline.isClosed[direction] ? start + positiveRemainder(param - start, end - start)
                                          : std::clamp(param, start, end);
    };
    return m_isTurned ? OdGePoint2d{paramAt(SplineSurface::kU, -place.y), paramAt(SplineSurface::kV, place.x)}
                      : OdGePoint2d{paramAt(SplineSurface::kU, place.x), paramAt(SplineSurface::kV, place.y)};
}

OdGePoint2d SurfaceChart::place(const OdGePoint3d& point) const
{
    if (m_surface.kind == BrepSurface::kSpline)
        return placeOfParams(m_surface.spline->paramsOf(point));
    const OdGeVector3d offset = point - m_surface.origin;
    // Dividing by the ratio turns an elliptical section into a circle, so that the angle is the
    // one `radial` takes.
    const OdGeVector2d flat{offset.dotProduct(m_surface.reference),
                            offset.dotProduct(m_surface.axis.crossProduct(m_surface.reference)) / m_surface.ratio};
    const double height = offset.dotProduct(m_surface.axis);
    if (m_surface.kind == BrepSurface::kCone)
        return {flat.angle() / kChordAngle, height / m_unitHeight};
    // The angle round the tube, zero on its outermost circle. On a sphere, whose radius is 0 here,
    // this is the latitude: the equator is at 0 and 90 degrees at 12 units.
    return {flat.angle() / kChordAngle, std::atan2(height, flat.length() - m_surface.radius) / kChordAngle};
}

// A vector square to the axis at angle `x`, with `along` and `across` as half-axes of the ellipse
// it runs on.
OdGeVector3d SurfaceChart::radial(double x, double along, double across) const
{
    return m_surface.reference * (std::cos(x * kChordAngle) * along) +
           m_surface.axis.crossProduct(m_surface.reference) * (std::sin(x * kChordAngle) * across);
}

OdGePoint3d SurfaceChart::pointAt(const OdGePoint2d& place) const
{
    if (m_surface.kind == BrepSurface::kSpline) {
        const OdGePoint2d params = paramsOfPlace(place);
        return m_surface.spline->evaluate(params.x, params.y).point;
    }
    const bool isCone = m_surface.kind == BrepSurface::kCone;
    const OdGeVector2d tube = OdGeVector2d::fromAngle(place.y * kChordAngle) * m_surface.tubeRadius;
    const double height = isCone ? place.y * m_unitHeight : tube.y;
    const double radius = m_surface.radius + (isCone ? height * m_surface.slope : tube.x);
    return m_surface.origin + m_surface.axis * height + radial(place.x, radius, radius * m_surface.ratio);
}

OdGeVector3d SurfaceChart::normalAt(const OdGePoint2d& place) const
{
    if (m_surface.kind == BrepSurface::kSpline) {
        // Where the surface narrows to a point, the normal of a place beside it.
        const SplineSurface& spline = *m_surface.spline;
        const OdGePoint2d params = paramsOfPlace(place);
        const OdGePoint2d middle{(spline.startParam(SplineSurface::kU) + spline.endParam(SplineSurface::kU)) / 2,
                                 (spline.startParam(SplineSurface::kV) + spline.endParam(SplineSurface::kV)) / 2};
        const OdGeVector3d normal = spline.normalAt(params.x, params.y);
        // A millionth of the way to the middle of the parameters, so the step leads inwards from
        // whichever border has collapsed.
        const OdGePoint2d beside = params + (middle - params) * 1e-6;
        return normal.isZeroLength() ? spline.normalAt(beside.x, beside.y) : normal;
    }
    if (m_surface.kind == BrepSurface::kCone)
        return (radial(place.x, 1, 1 / m_surface.ratio) - m_surface.axis * m_surface.slope).normal();
    const OdGeVector2d tube = OdGeVector2d::fromAngle(place.y * kChordAngle);
    return radial(place.x, tube.x, tube.x) + m_surface.axis * tube.y;
}

bool SurfaceChart::wrapsInY() const
{
    if (m_surface.kind == BrepSurface::kSpline)
        return m_surface.spline->isClosed[0] && m_surface.spline->isClosed[1];
    // A tube at least as wide as the ring reaches the axis, and then the surface ends in poles
    // instead of going round.
    return m_surface.kind == BrepSurface::kTorus && m_surface.radius > m_surface.tubeRadius;
}

std::optional<double> SurfaceChart::pole(bool isUpper) const
{
    if (m_surface.kind == BrepSurface::kSpline)
        return std::nullopt;
    if (m_surface.kind == BrepSurface::kCone) {
        // A negative slope narrows the cone upwards, so its tip is the upper pole; a positive one
        // gives only a lower pole, and a cylinder neither.
        if (m_surface.slope == 0 || (m_surface.slope < 0) != isUpper)
            return std::nullopt;
        return -m_surface.radius / m_surface.slope / m_unitHeight;
    }
    if (wrapsInY())
        return std::nullopt;
    // Where radius + tubeRadius * cos(angle) is zero. A sphere gives acos(0), 90 degrees or 12
    // units; a radius of 1 with a tube of 2 gives 120 degrees or 16 units.
    const double latitude = std::acos(std::clamp(-m_surface.radius / m_surface.tubeRadius, -1., 1.)) / kChordAngle;
    return isUpper ? latitude : -latitude;
}
