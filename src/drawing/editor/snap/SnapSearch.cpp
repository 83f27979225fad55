/*
 * Scores candidate points for one cursor position and keeps the best. Each add offers the points
 * of one entity and collects its curves within the aperture; finish sorts those curves and derives
 * centres, intersections, tangents and perpendiculars from them, so it comes after the last add. A
 * score is a rank and then a distance in pixels, and the lower pair wins.
 */
#include "drawing/editor/snap/SnapSearch.h"

#include "drawing/display/OdGsView.h"
#include "drawing/display/camera/ViewVolume.h"

namespace {

/// Where more curves than this pass under the cursor, nobody can tell them apart.
constexpr size_t kMaxTouchedCurves = 8;
constexpr size_t kMaxPiecesPerEntity = 256;

} // namespace

// m_sightLine is computed from m_cursor, so the cursor must stay declared before it.
SnapSearch::SnapSearch(const OdGsView& view, const QPointF& pixel, double aperture, unsigned modes,
                       const OdGePoint3d& lastPoint)
    : m_view(view),
      m_pixel(pixel),
      m_aperture(aperture),
      m_modes(modes),
      m_lastPoint(lastPoint),
      m_cursor(view.deviceToWorld(pixel)),
      m_sightLine(view.directionToEye(m_cursor)),
      m_projection(view.projection())
{}

void SnapSearch::add(const SnapGeometry& geometry, const OdGeMatrix3d& transform)
{
    const QRectF aperture = QRectF(m_pixel, m_pixel).adjusted(-m_aperture, -m_aperture, m_aperture, m_aperture);
    // The volume is carried into the geometry's own coordinates, so its tree is searched
    // untransformed.
    const SnapGeometry::Nearby nearby = geometry.within(ViewVolume(m_projection * transform, aperture));
    for (const auto& [mode, point] : nearby.points)
        addPoint({mode, transform * point});
    for (const auto& [mode, point] : geometry.remotePoints())
        offer({mode, transform * point}, Rank::Remote);
    for (const auto& piece : std::span(nearby.pieces).first(std::min(nearby.pieces.size(), kMaxPiecesPerEntity)))
        addCurve(OdGeCurve3d(piece).transformedBy(transform));
    for (const SnapGeometry::Ray& ray : geometry.rays())
        addCurve(OdGeCurve3d(visiblePart(ray, transform)));
}

std::optional<SnapPoint> SnapSearch::finish()
{
    std::ranges::sort(m_touched, {}, &TouchedCurve::distance);
    if (m_touched.size() > kMaxTouchedCurves)
        m_touched.resize(kMaxTouchedCurves);
    offerCentre();
    // With a point under the cursor at 3 pixels, a curve at 2 is still examined and one at 4 ends
    // the loop.
    for (size_t i = 0; i < m_touched.size(); ++i) {
        // No point of a curve is nearer than the curve, and those that follow are farther still.
        if (m_bestScore <= std::pair(Rank::UnderCursor, m_touched[i].distance))
            break;
        offerPointsOf(m_touched[i].curve);
        // Each pair is met once, at the farther of its two curves.
        for (size_t j = 0; j < i && wants(OdDb::kOsModeIntersec); ++j)
            for (const OdGePoint3d& point : m_touched[i].curve.intersectWith(m_touched[j].curve))
                addPoint({OdDb::kOsModeIntersec, point});
    }
    return m_best;
}

double SnapSearch::pixelsTo(const OdGePoint3d& point) const
{
    const ClipPoint projected = m_projection * point;
    // Behind the eye; the infinite distance makes offer and addCurve reject the point.
    if (projected.w <= 0)
        return kInfinity;
    return projected.onDevice().convert2d().distanceTo({m_pixel.x(), m_pixel.y()});
}

/// `rankElsewhere` is what the point is worth when it is not under the cursor; UnderCursor stands for nothing.
void SnapSearch::offer(const SnapPoint& point, Rank rankElsewhere)
{
    if (!wants(point.mode))
        return;
    const double distance = pixelsTo(point.point);
    const bool isUnderCursor = distance <= m_aperture;
    if (!std::isfinite(distance) || (!isUnderCursor && rankElsewhere != Rank::Remote))
        return;
    // A remote point within the aperture is promoted, a point on a curve is not: an end 8 pixels
    // away beats a nearest point at 0.5.
    const Rank rank = isUnderCursor && rankElsewhere == Rank::Remote ? Rank::UnderCursor : rankElsewhere;
    if (std::pair(rank, distance) < m_bestScore) {
        m_bestScore = {rank, distance};
        m_best = point;
    }
}

void SnapSearch::addCurve(OdGeCurve3d curve)
{
    // The nearest place is found as seen along the sight line, on a flat plane, and its parameter
    // then gives the point on the curve itself, with its true depth.
    const OdGePoint3d flatCursor = OdGePlane{{}, m_sightLine}.closestPointTo(m_cursor);
    const OdGePoint3d nearest = curve.evalPoint(curve.projectedAlong(m_sightLine).closestParamTo(flatCursor));
    const double distance = pixelsTo(nearest);
    // Written this way round to reject NaN as well.
    if (!(distance <= m_aperture))
        return;
    offer({OdDb::kOsModeNear, nearest}, Rank::OnCurve);
    // Kept even when nearest points are not wanted, since finish derives other snaps from it.
    m_touched.push_back({std::move(curve), distance});
}

/// A stretch that passes the cursor and the foot of the perpendicular from the last point.
OdGeLineSeg3d SnapSearch::visiblePart(const SnapGeometry::Ray& ray, const OdGeMatrix3d& transform) const
{
    const OdGePoint3d base = transform * ray.base;
    const OdGeVector3d direction = (transform * ray.direction).normal();
    // With the base 10 from the cursor, 5 from the last point and a field width of 20, the reach
    // is 70.
    const double reach = 2 * (base.distanceTo(m_cursor) + base.distanceTo(m_lastPoint) + m_view.fieldWidth());
    return {ray.isBothWays ? base - direction * reach : base, base + direction * reach};
}

void SnapSearch::offerCentre()
{
    for (const TouchedCurve& touched : m_touched)
        if (const auto* arc = std::get_if<OdGeEllipArc3d>(&touched.curve.pieces().front())) {
            m_touchedCentre = arc->center;
            return offer({OdDb::kOsModeCen, arc->center}, Rank::Remote);
        }
}

// These points are offered as remote, so they count away from the cursor too. Only the first piece
// decides whether the curve is treated as an arc.
void SnapSearch::offerPointsOf(const OdGeCurve3d& curve)
{
    const auto* arc = std::get_if<OdGeEllipArc3d>(&curve.pieces().front());
    if (arc && wants(OdDb::kOsModeTan))
        for (const OdGePoint3d& point : curve.tangentPointsFrom(m_lastPoint, arc->normal()))
            offer({OdDb::kOsModeTan, point}, Rank::Remote);
    if (wants(OdDb::kOsModePerp))
        for (const OdGePoint3d& point : curve.perpendicularPointsFrom(m_lastPoint))
            offer({OdDb::kOsModePerp, point}, Rank::Remote);
}
