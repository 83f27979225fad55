/*
 * Answers questions about an outline held as a list of points, which may or may not repeat its
 * first point at the end. The centroid comes from a fan of signed triangles around the first
 * point, so that the parts outside a dented outline cancel out. The inside test looks at x and y
 * alone.
 */
#include "app/geometry/CPolygon.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kTolerance = 0.001;

} // namespace

void CPolygon::Offset(const OdGeVector3d& offset)
{
    for (OdGePoint3d& point : m_points)
        point += offset;
}

bool CPolygon::IsClosed() const
{
    if (m_points.empty())
        return false;
    const OdGeVector3d gap = m_points.back() - m_points.front();
    return std::max({std::abs(gap.x), std::abs(gap.y), std::abs(gap.z)}) <= kTolerance;
}

OdGePoint3d CPolygon::GetCentroid() const
{
    if (m_points.size() < 2)
        return m_points.empty() ? OdGePoint3d() : m_points.front();

    const OdGePoint3d& apex = m_points.front();
    OdGeVector3d moment;
    double totalWeight = 0;
    for (size_t i = 2; i < m_points.size(); ++i) {
        const double weight = TriangleDoubleArea(apex, m_points[i - 1], m_points[i]);
        // The centroid lies a third of the way along the sum of the two edges from the apex. The
        // square (0,0), (2,0), (2,2), (0,2) has weights 4 and 4 and a moment of (8,8), which gives
        // (1,1).
        moment += ((m_points[i - 1] - apex) + (m_points[i] - apex)) * (weight / 3);
        totalWeight += weight;
    }
    if (totalWeight > kTolerance)
        return apex + moment / totalWeight;

    // A repeated end point would count twice in the mean.
    const size_t count = m_points.size() - (IsClosed() ? 1 : 0);
    OdGeVector3d sum;
    for (size_t i = 0; i < count; ++i)
        sum += m_points[i] - apex;
    return apex + sum / static_cast<double>(count);
}

OdGePoint3d CPolygon::GetMinPoint() const
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    OdGePoint3d least{kLargest, kLargest, kLargest};
    for (const OdGePoint3d& point : m_points)
        least = {std::min(least.x, point.x), std::min(least.y, point.y), std::min(least.z, point.z)};
    return least;
}

bool CPolygon::IsPointInside(const OdGePoint3d& point) const
{
    bool isInside = false;
    for (size_t i = 0; i < m_points.size(); ++i) {
        const OdGePoint3d& a = m_points[i];
        const OdGePoint3d& b = m_points[(i + 1) % m_points.size()];
        // Counts the edges that pass the point's height at its x or to the right. Comparing the
        // two ends first also rules out horizontal edges, which would divide by zero.
        if ((a.y >= point.y) != (b.y >= point.y) && a.x - (b.x - a.x) * (a.y - point.y) / (b.y - a.y) >= point.x)
            isInside = !isInside;
    }
    return isInside;
}

double TriangleDoubleArea(const OdGePoint3d& apex, const OdGePoint3d& a, const OdGePoint3d& b)
{
    const OdGeVector3d normal = (a - apex).crossProduct(b - apex);
    return normal.z < 0 ? -normal.length() : normal.length();
}
