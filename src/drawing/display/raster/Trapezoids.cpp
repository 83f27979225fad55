/*
 * Sweeps the edges of an area down the pixel rows and joins neighbours into trapezoids.
 * `edgesFromTheTop` lists the edges in the order in which they begin; `appendTrapezoids` keeps
 * those that cross the current row sorted from left to right, and a trapezoid grows for as long as
 * its two edges stay paired. Edges are held by pointer, so their vector must not change during the
 * sweep.
 */
#include "drawing/display/raster/Trapezoids.h"

#include "drawing/display/raster/PixelGrid.h"

namespace {

struct Edge {
    OdGePoint3d top;
    double slope = 0;
    int firstRow = 0;
    int endRow = 0;
    /// The edge that closes the trapezoid which this one opens, and the row where that began.
    const Edge* partner = nullptr;
    int pairedSince = 0;

    double xAt(double y) const { return top.x + slope * (y - top.y); }
};

/// Gives the depth at any place of the device.
class DepthPlane {
public:
    explicit DepthPlane(const Loops& loops) : m_origin(loops.points.front())
    {
        OdGeVector3d normal;
        loops.forEachEdge([&](const OdGePoint3d& a, const OdGePoint3d& b) {
            // Each edge makes a triangle with the first point; the one with the largest area on
            // screen gives the steadiest normal.
            const OdGeVector3d candidate = (a - m_origin).crossProduct(b - m_origin);
            if (std::abs(candidate.z) > std::abs(normal.z))
                normal = candidate;
        });
        // On the plane, depth changes by -(nx, ny) / nz: a normal of (1, 0, 2) gives -0.5 per
        // pixel in x.
        if (normal.z != 0)
            m_gradient = normal.convert2d() / -normal.z;
    }

    OdGePoint3d at(const OdGePoint2d& p) const
    {
        return p.atHeight(m_origin.z + m_gradient.dotProduct(p - m_origin.convert2d()));
    }

private:
    OdGePoint3d m_origin;
    OdGeVector2d m_gradient;
};

std::vector<Edge> edgesFromTheTop(const Loops& loops)
{
    std::vector<Edge> edges;
    edges.reserve(loops.points.size());
    loops.forEachEdge([&](const OdGePoint3d& a, const OdGePoint3d& b) {
        const OdGePoint3d& top = a.y < b.y ? a : b;
        const OdGePoint3d& bottom = a.y < b.y ? b : a;
        // An edge from y 2.6 to 3.4 crosses no row centre and is dropped. So are level ones, which
        // keeps the slope from dividing by zero.
        if (firstPixelFrom(top.y) < firstPixelFrom(bottom.y))
            edges.push_back(
                {top, (bottom.x - top.x) / (bottom.y - top.y), firstPixelFrom(top.y), firstPixelFrom(bottom.y)});
    });
    std::ranges::sort(edges, {}, &Edge::firstRow);
    return edges;
}

} // namespace

void appendTrapezoids(const Loops& loops, OdGePoint3dArray& corners)
{
    std::vector<Edge> edges = edgesFromTheTop(loops);
    if (edges.empty())
        return;
    const DepthPlane plane(loops);

    const auto pairUp = [&](Edge& left, const Edge* right, int row) {
        if (left.partner == right)
            return;
        if (left.partner) {
            // Just past the first and last centres: any further, and two edges that meet there would cross.
            constexpr double kOverlap = 1.0 / 64;
            // Paired at row 3 and parted at row 7, it spans the centres 3.5 to 6.5. For a single
            // row both are equal, and the overlap alone gives it height.
            const double top = left.pairedSince + 0.5;
            const double bottom = row - 0.5;
            const OdGePoint3d a = plane.at({left.xAt(top), top - kOverlap});
            const OdGePoint3d b = plane.at({left.partner->xAt(top), top - kOverlap});
            const OdGePoint3d c = plane.at({left.partner->xAt(bottom), bottom + kOverlap});
            const OdGePoint3d d = plane.at({left.xAt(bottom), bottom + kOverlap});
            corners.insert(corners.end(), {a, b, c, a, c, d});
        }
        left.partner = right;
        left.pairedSince = row;
    };

    std::vector<Edge*> active;
    auto next = edges.begin();
    for (int row = next->firstRow; next != edges.end() || !active.empty(); ++row) {
        std::erase_if(active, [&](Edge* edge) {
            // An edge that leaves closes what it opened. Its partner may have left `active`
            // already but can still be read in `edges`.
            if (edge->endRow <= row)
                pairUp(*edge, nullptr, row);
            return edge->endRow <= row;
        });
        for (; next != edges.end() && next->firstRow == row; ++next)
            active.push_back(&*next);
        const auto isLeftOf = [y = row + 0.5](const Edge* a, const Edge* b) { return a->xAt(y) < b->xAt(y); };
        if (!std::is_sorted(active.begin(), active.end(), isLeftOf))
            std::sort(active.begin(), active.end(), isLeftOf);
        // Even-odd filling: inside lies between the first and second edge, the third and fourth,
        // and so on. The right edge gives up the partner it may have had as a left edge in the row
        // before.
        for (size_t i = 0; i + 1 < active.size(); i += 2) {
            pairUp(*active[i], active[i + 1], row);
            pairUp(*active[i + 1], nullptr, row);
        }
    }
}
