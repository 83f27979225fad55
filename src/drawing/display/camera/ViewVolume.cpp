/*
 * Describes the visible space by four sides, or five in perspective, each a linear function that
 * is not negative inside. The constructor turns them into planes in the projection's source
 * coordinates, against which `overlapOf` tests boxes without projecting them. Points and lines are
 * tested after projection but before the division by `w`, and `confine` does that division last,
 * once cutting is done.
 */
#include "drawing/display/camera/ViewVolume.h"

ViewVolume::ViewVolume(const Projection& projection, const QRectF& rectangle)
    : ViewVolume(projection,
                 OdGeExtents2d{{rectangle.left(), rectangle.top()}, {rectangle.right(), rectangle.bottom()}})
{}

ViewVolume::ViewVolume(const Projection& projection, const OdGeExtents2d& window)
    : m_projection(projection), m_window(window), m_sideCount(kSidesOfRectangle + projection.isPerspective())
{
    // `distanceTo` is linear in the clip point, so its values for the projected axes and origin
    // are the coefficients of the plane.
    const ClipPoint x = projection * OdGeVector3d::kXAxis;
    const ClipPoint y = projection * OdGeVector3d::kYAxis;
    const ClipPoint z = projection * OdGeVector3d::kZAxis;
    const ClipPoint origin = projection * OdGePoint3d::kOrigin;
    for (int side = 0; side < m_sideCount; ++side)
        m_sides[side] = {{distanceTo(side, x), distanceTo(side, y), distanceTo(side, z)}, distanceTo(side, origin)};
}

QRectF ViewVolume::rectangle() const
{
    return {QPointF(m_window.min.x, m_window.min.y), QPointF(m_window.max.x, m_window.max.y)};
}

double ViewVolume::distanceTo(int side, const ClipPoint& point) const
{
    // Multiplying the limit by `w` avoids a division that would flip signs behind the eye. With a
    // right edge at 100, x = 60 and w = 0.5 give 50 - 60 = -10: outside, as 60 / 0.5 = 120 is.
    // Values are good for signs and for ratios along a line, not as lengths.
    switch (side) {
    case 0:
        return point.x - m_window.min.x * point.w;
    case 1:
        return m_window.max.x * point.w - point.x;
    case 2:
        return point.y - m_window.min.y * point.w;
    case 3:
        return m_window.max.y * point.w - point.y;
    default:
        return point.w - point.z;
    }
}

ViewVolume::Overlap ViewVolume::overlapOf(const OdGeExtents3d& box) const
{
    if (!box.isValid())
        return Overlap::None;
    const OdGeVector3d centre = box.center().asVector();
    const OdGeVector3d half = box.diagonal() / 2;
    Overlap overlap = Overlap::Whole;
    for (int side = 0; side < m_sideCount; ++side) {
        const auto& [normal, offset] = m_sides[side];
        const double distance = normal.dotProduct(centre) + offset;
        // How far the box extends from its centre along the normal. With a distance of -2 and a
        // reach of 3, the best corner is at 1 and the worst at -5, so the side cuts the box.
        const double reach = std::abs(normal.x) * half.x + std::abs(normal.y) * half.y + std::abs(normal.z) * half.z;
        // Written as a negation so that a distance that is not a number counts as outside.
        if (!(distance + reach >= 0))
            return Overlap::None;
        // The loop goes on, since a later side may still exclude the box altogether.
        if (distance < reach)
            overlap = Overlap::Partial;
    }
    return overlap;
}

unsigned ViewVolume::sidesExcluding(const ClipPoint& point) const
{
    unsigned sides = 0;
    for (int side = 0; side < m_sideCount; ++side)
        sides |= unsigned(!(distanceTo(side, point) >= 0)) << side;
    return sides;
}

std::optional<std::pair<double, double>> ViewVolume::clipLine(const ClipPoint& a, const ClipPoint& b,
                                                              std::pair<double, double> range) const
{
    for (int side = 0; side < m_sideCount; ++side) {
        const double start = distanceTo(side, a);
        const double change = distanceTo(side, b) - start;
        // A growing distance means the line enters here, a shrinking one that it leaves. From -2
        // with a change of 8 it enters at 2 / 8 = 0.25.
        if (change > 0)
            range.first = std::max(range.first, -start / change);
        else if (change < 0)
            range.second = std::min(range.second, -start / change);
        else if (!(change == 0 && start >= 0))
            return std::nullopt;
    }
    // Equal ends are kept: the line touches the volume in one point.
    return range.first <= range.second ? std::optional(range) : std::nullopt;
}

void ViewVolume::clipLoop(std::vector<ClipPoint>& loop) const
{
    unsigned crossed = 0;
    for (const ClipPoint& point : loop)
        crossed |= sidesExcluding(point);
    std::vector<ClipPoint> kept;
    // One crossed side is enough to run through them all; a loop wholly inside stays untouched. In
    // perspective the near plane, numbered last, cuts first. A loop may end up empty.
    for (int side = m_sideCount - 1; side >= 0 && crossed; --side) {
        kept.clear();
        for (size_t i = 0; i < loop.size(); ++i) {
            const ClipPoint& a = loop[i];
            const ClipPoint& b = loop[(i + 1) % loop.size()];
            const double fromA = distanceTo(side, a);
            const double fromB = distanceTo(side, b);
            if (fromA >= 0)
                kept.push_back(a);
            // Always from the inner end: two faces that share the edge then share the new point too.
            if (fromA >= 0 && fromB < 0)
                kept.push_back(a.towards(b, fromA / (fromA - fromB)));
            else if (fromA < 0 && fromB >= 0)
                kept.push_back(b.towards(a, fromB / (fromB - fromA)));
        }
        loop.swap(kept);
    }
}

OdGePoint3d ViewVolume::confine(const ClipPoint& point) const
{
    // The depth passes through unlimited.
    const OdGePoint3d p = point.onDevice();
    // In this order, what is not a number becomes a limit too.
    return {std::max(m_window.min.x, std::min(p.x, m_window.max.x)),
            std::max(m_window.min.y, std::min(p.y, m_window.max.y)), p.z};
}
