/*
 * Measures drawn geometry against a selection polygon or an open fence, in device coordinates with
 * z kept as depth. Lines, dots and the edges of areas all end in probeSegment, which cuts them by
 * each clip in turn before it tests what is left; probeArea then asks whether the area covers the
 * polygon. What is found gathers in m_findings until takeFindings empties it, so a caller has to
 * take it between entities to keep them apart.
 */
#include "drawing/display/selection/ProbeCanvas.h"

#include "drawing/geometry/polygons/Polygon.h"

namespace {

/// In device units: no more than the rounding of a projection.
constexpr double kOnEdge = 1e-3;

double distanceToSegment(const OdGePoint2d& point, const OdGePoint2d& from, const OdGePoint2d& to)
{
    const OdGeVector2d along = to - from;
    // Clamping makes an end the nearest point when the foot of the perpendicular falls beyond it:
    // for (13, 4) and a segment from (0, 0) to (10, 0), t is 1.3, becomes 1, and the distance is
    // 5.
    const double t = from == to ? 0 : std::clamp(along.dotProduct(point - from) / along.lengthSqrd(), 0.0, 1.0);
    return point.distanceTo(from + along * t);
}

/// One polygon with the same inside: each loop is reached from the first point, there and back.
OdGePoint2dArray joined(const Loops& loops)
{
    OdGePoint2dArray polygon;
    for (size_t i = 0; i < loops.size(); ++i) {
        for (const OdGePoint3d& point : loops[i])
            polygon.push_back(point.convert2d());
        polygon.push_back(loops[i].front().convert2d());
        polygon.push_back(loops.points.front().convert2d());
    }
    return polygon;
}

} // namespace

// m_box is made from the member, as the parameter has been moved from by then; m_points must stay
// declared before m_box.
ProbeCanvas::ProbeCanvas(OdGePoint2dArray points, SelectionMode mode)
    : m_points(std::move(points)), m_box(extentsOf(m_points).grownBy(kOnEdge)), m_mode(mode)
{}

std::optional<bool> ProbeCanvas::isInside(const OdGeExtents2d& box) const
{
    // If no edge passes through the box, all of it lies on one side, and its centre speaks for the
    // whole.
    for (size_t edge = 0; edge < edgeCount(); ++edge) {
        if (clipSegment(m_points[edge], edgeEnd(edge), box.grownBy(kOnEdge)))
            return std::nullopt;
    }
    return m_mode != SelectionMode::Fence && polygonContains(m_points, box.center());
}

bool ProbeCanvas::isOnEdge(const OdGePoint2d& point) const
{
    for (size_t edge = 0; edge < edgeCount(); ++edge) {
        if (distanceToSegment(point, m_points[edge], edgeEnd(edge)) <= kOnEdge)
            return true;
    }
    return false;
}

bool ProbeCanvas::meets(const OdGePoint2d& from, const OdGePoint2d& to) const
{
    if (!m_box.intersects(extentsOf(std::array{from, to})))
        return false;
    // One end is enough: a segment that starts outside and gets in has to cross an edge, which the
    // loop finds.
    if (m_mode != SelectionMode::Fence && polygonContains(m_points, from))
        return true;
    for (size_t edge = 0; edge < edgeCount(); ++edge) {
        if (segmentsMeet(from, to, m_points[edge], edgeEnd(edge)))
            return true;
    }
    // Two segments that do not cross are closest at an end of one of them, so a near miss shows at
    // the ends or the corners.
    return isOnEdge(from) || isOnEdge(to) || std::ranges::any_of(m_points, [&](const auto& corner) {
               return distanceToSegment(corner, from, to) <= kOnEdge;
           });
}

bool ProbeCanvas::leaves(const OdGePoint2d& from, const OdGePoint2d& to) const
{
    const auto isOutside = [&](double t) {
        const OdGePoint2d point = from + (to - from) * t;
        return !polygonContains(m_points, point) && !isOnEdge(point);
    };
    if (isOutside(0) || isOutside(1))
        return true;
    double reached = 0;
    // Each gap between the stretches inside is judged by its middle, so a gap that runs along an
    // edge does not count. With stretches 0 to 0.4 and 0.6 to 1, the telling test is at 0.5.
    for (const OdGeInterval& inside : clipSegment(from, to, m_points)) {
        if (isOutside((reached + inside.lower) / 2))
            return true;
        reached = inside.upper;
    }
    return isOutside((reached + 1) / 2);
}

void ProbeCanvas::probeSegment(const OdGePoint3d& from, const OdGePoint3d& to, size_t firstClip)
{
    const OdGePoint2d a = from.convert2d();
    const OdGePoint2d b = to.convert2d();
    if (firstClip < m_clips.size()) {
        if (a == b && polygonContains(m_clips[firstClip], a))
            return probeSegment(from, to, firstClip + 1);
        for (const OdGeInterval& shown : clipSegment(a, b, m_clips[firstClip]))
            probeSegment(from + (to - from) * shown.lower, from + (to - from) * shown.upper, firstClip + 1);
        return;
    }
    if (meets(a, b)) {
        m_findings.isTouched = true;
        const OdGeVector2d along = b - a;
        // The depth is read where the segment passes nearest the middle of the polygon's box: at t
        // = 0.25, depths 0 and 8 give 2.
        const double t = a == b ? 0 : along.dotProduct(m_box.center() - a) / along.lengthSqrd();
        noteMet(std::lerp(from.z, to.z, std::clamp(t, 0.0, 1.0)));
    }
    if (m_mode == SelectionMode::Window && !m_findings.reachesOutside)
        m_findings.reachesOutside = leaves(a, b);
}

void ProbeCanvas::probeArea(const Loops& loops)
{
    if (loops.empty())
        return;
    loops.forEachEdge([this](const OdGePoint3d& from, const OdGePoint3d& to) { probeSegment(from, to); });
    // With no edge across it, the polygon is covered wholly or not at all.
    const auto holdsProbe = [this](const OdGePoint2dArray& area) { return polygonContains(area, m_points.front()); };
    if (holdsProbe(joined(loops)) && std::ranges::all_of(m_clips, holdsProbe)) {
        m_findings.isCovered = true;
        noteMet(loops.bounds().center().z);
    }
}

void ProbeCanvas::noteMet(double depth)
{
    m_findings.depth = std::max(m_findings.depth, depth);
    if (!std::exchange(m_isNoted, true) && !m_path.empty())
        m_findings.entities.push_back({m_path, m_transforms.back()});
}

void ProbeCanvas::polyline(std::span<const OdGePoint3d> points, const Pen&)
{
    // A single point gives one segment of no length. For none, size() - 1 wraps round, end starts
    // at 1 and the loop does not run.
    for (size_t end = std::min<size_t>(1, points.size() - 1); end < points.size(); ++end)
        probeSegment(points[end ? end - 1 : 0], points[end]);
}

void ProbeCanvas::triangle(const ColouredPoint& a, const ColouredPoint& b, const ColouredPoint& c)
{
    static thread_local Loops loops;
    loops.clear();
    loops.addLoop({{a.position, b.position, c.position}});
    probeArea(loops);
}

void ProbeCanvas::dots(std::span<const ColouredPoint> centres, double)
{
    for (const ColouredPoint& dot : centres)
        probeSegment(dot.position, dot.position);
}

void ProbeCanvas::pushClip(const Loops& loops)
{
    m_clips.push_back(joined(loops));
}

void ProbeCanvas::enterEntity(const OdDbObjectId& id, const OdGeMatrix3d& toWorld)
{
    m_path.push_back(id);
    m_transforms.push_back(toWorld);
    m_isNoted = false;
}

void ProbeCanvas::leaveEntity()
{
    m_path.pop_back();
    m_transforms.pop_back();
    // The flag tells of the innermost entity alone, so what the outer one draws from here on is
    // noted afresh.
    m_isNoted = false;
}
