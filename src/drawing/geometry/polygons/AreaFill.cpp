/*
 * Turns closed contours into triangles in one sweep from the lowest corner to the highest. The
 * constructor makes edges that point upwards and a sorted list of the heights where edges begin or
 * end. The sweep works through the bands between those heights, cut further where edges cross: it
 * sorts the edges by x, pairs them into left and right sides by the fill rule, and lets a pair
 * that stays together grow one trapezoid. Edges refer to each other by pointer, so the edge list
 * must not change once the sweep has begun.
 */
#include "drawing/geometry/polygons/AreaFill.h"

#include <algorithm>

namespace {

// The low end is strictly below the high end, so xAt divides by a height above zero. The winding
// is 1 where the contour runs up and -1 where it runs down.
struct Edge {
    OdGePoint2d low;
    OdGePoint2d high;
    int winding;
    /// The right side of the trapezoid that is open with this edge as its left side, and where it began.
    const Edge* partner = nullptr;
    double openedAt = 0;
    /// The key by which the edges under the sweep line are in order.
    double x = 0;

    double xAt(double y) const
    {
        // The upper corner is answered exactly, as interpolation could round to another x and part
        // trapezoids that meet there.
        return y >= high.y ? high.x : low.x + (high.x - low.x) * ((y - low.y) / (high.y - low.y));
    }
};

class Sweep {
public:
    Sweep(std::span<const OdGePoint2dArray> contours, FillRule rule) : m_rule(rule)
    {
        for (const OdGePoint2dArray& contour : contours) {
            for (size_t i = 0, before = contour.size() - 1; i < contour.size(); before = i++) {
                const OdGePoint2d& a = contour[before];
                const OdGePoint2d& b = contour[i];
                // Level edges need no place here, as the tops and bottoms of the trapezoids run
                // along them. Leaving out an edge that is not finite opens its contour, which
                // pairEdges allows for.
                if (a.y == b.y || !a.isFinite() || !b.isFinite())
                    continue;
                m_edges.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
                m_levels.insert(m_levels.end(), {a.y, b.y});
            }
        }
        std::ranges::sort(m_edges, {}, [](const Edge& edge) { return edge.low.y; });
        std::ranges::sort(m_levels);
        m_levels.erase(std::unique(m_levels.begin(), m_levels.end()), m_levels.end());
    }

    OdGePoint2dArray run()
    {
        // Crossings nearer to each other than this share of the whole height are taken together.
        constexpr double kFinestBand = 1e-6;
        auto waiting = m_edges.begin();
        for (size_t level = 0; level < m_levels.size(); ++level) {
            double y = m_levels[level];
            // Edges that end here must close their trapezoids before they leave the list, as
            // pairEdges sees just the edges still in it.
            for (Edge* edge : m_active) {
                if (edge->high.y <= y)
                    setPartner(*edge, nullptr, y);
            }
            std::erase_if(m_active, [y](const Edge* edge) { return edge->high.y <= y; });
            for (; waiting != m_edges.end() && waiting->low.y <= y; ++waiting)
                m_active.push_back(&*waiting);
            const double finest = (m_levels.back() - m_levels.front()) * kFinestBand;
            // At the last level each edge has ended, so the list is empty and the level after it
            // is not read.
            while (!m_active.empty() && y < m_levels[level + 1]) {
                const double top = m_levels[level + 1];
                // Each band must move y upwards. Far from the origin the finest band can be lost
                // in rounding, and then the next representable number takes its place.
                const double least = std::min(std::max(y + finest, std::nextafter(y, top)), top);
                // Edges that meet at y have the same x there, so their order is taken a little
                // higher. If that would reach the top, where edges may meet again, the middle of
                // the band serves.
                sortAt(least < top ? least : (y + top) / 2);
                pairEdges(y);
                y = firstCrossing(least, top);
            }
        }
        return std::move(m_triangles);
    }

private:
    /// An insertion sort, as the order hardly changes from one band to the next.
    void sortAt(double y)
    {
        for (auto edge = m_active.begin(); edge != m_active.end(); ++edge) {
            (*edge)->x = (*edge)->xAt(y);
            if (edge != m_active.begin() && (*edge)->x < edge[-1]->x)
                std::rotate(std::ranges::upper_bound(m_active.begin(), edge, (*edge)->x, {}, &Edge::x), edge, edge + 1);
        }
    }

    // Relies on the x values that sortAt left for the height `bottom`. Comparing neighbours is
    // enough, as the first two edges to cross are next to each other until then. With a gap of 2
    // below and -2 above, the crossing is 2 / (2 + 2), or half way up.
    double firstCrossing(double bottom, double top) const
    {
        // Edges that lie on each other change places by rounding alone.
        constexpr double kRounding = 1e-14;
        double first = top;
        for (size_t i = 1; i < m_active.size() && bottom < top; ++i) {
            const double gapBelow = m_active[i]->x - m_active[i - 1]->x;
            const double gapAbove = m_active[i]->xAt(top) - m_active[i - 1]->xAt(top);
            if (gapAbove < -kRounding * (std::abs(m_active[i]->low.x) + std::abs(m_active[i]->high.x)))
                first = std::min(first, bottom + (top - bottom) * (gapBelow / (gapBelow - gapAbove)));
        }
        return first;
    }

    // Sums the windings from left to right. For two overlapping squares with windings -1, -1, 1, 1
    // the sums are -1, -2, -1, 0: non-zero gives one trapezoid from the first edge to the last,
    // even-odd gives two with a gap between.
    void pairEdges(double y)
    {
        int winding = 0;
        Edge* left = nullptr;
        for (Edge* edge : m_active) {
            winding += edge->winding;
            const bool inside = m_rule == FillRule::kEvenOdd ? winding % 2 != 0 : winding != 0;
            if (inside && !left) {
                left = edge;
                continue;
            }
            // An edge inside the area or on its right may have been a left side lower down, so
            // what it had open ends here.
            setPartner(*edge, nullptr, y);
            if (!inside && left) {
                setPartner(*left, edge, y);
                left = nullptr;
            }
        }
        if (left)
            setPartner(*left, nullptr, y);
    }

    /// A trapezoid grows for as long as it keeps both its sides.
    void setPartner(Edge& left, const Edge* right, double y)
    {
        if (left.partner == right)
            return;
        if (left.partner) {
            const OdGePoint2d bottomLeft{left.xAt(left.openedAt), left.openedAt};
            const OdGePoint2d bottomRight{left.partner->xAt(left.openedAt), left.openedAt};
            const OdGePoint2d topLeft{left.xAt(y), y};
            const OdGePoint2d topRight{left.partner->xAt(y), y};
            // A side of no width gives no triangle, so a trapezoid that starts or ends in a point
            // yields one. A unit square yields (0,0), (1,0), (1,1) and (0,0), (1,1), (0,1).
            if (bottomLeft.x < bottomRight.x)
                m_triangles.insert(m_triangles.end(), {bottomLeft, bottomRight, topRight});
            if (topLeft.x < topRight.x)
                m_triangles.insert(m_triangles.end(), {bottomLeft, topRight, topLeft});
        }
        left.partner = right;
        left.openedAt = y;
    }

    FillRule m_rule;
    std::vector<Edge> m_edges;
    std::vector<double> m_levels;
    std::vector<Edge*> m_active;
    OdGePoint2dArray m_triangles;
};

} // namespace

OdGePoint2dArray fillTriangles(std::span<const OdGePoint2dArray> contours, FillRule rule)
{
    return Sweep(contours, rule).run();
}
