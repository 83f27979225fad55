/*
 * Finds the smallest closed region round a seed point among loose line and arc segments, and the
 * outlines of the shapes that stand free inside it. traceArea moves everything so that the seed is
 * the origin and hands the segments to an Arrangement, whose constructor cuts them into edges,
 * drops the dangling ones and orders what leaves each node. The walks over that graph become
 * outlines with a signed area: the least positive one round the origin is the region, and negative
 * ones of other connected pieces are candidates for islands. One tolerance, taken from the size of
 * the input, decides which points of the graph are the same.
 */
#include "drawing/modeler/area/AreaTrace.h"

#include "drawing/geometry/polygons/Polygon.h"
#include "drawing/modeler/area/FlattenedCurve.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <tuple>
#include <unordered_map>

// The curves are cut where they meet into edges between nodes, and each region is walked round with its inside on the
// left: at every node the walk takes the edge that turns most to the right. Regions that run counter-clockwise are
// bounded; the clockwise one of each connected piece is its outside.

namespace {

// Both ends are indexes into m_nodes, and they differ, since cut makes no edge from a node to
// itself.
struct Edge {
    int from;
    int to;
    /// Runs from the node `from` to the node `to`.
    OdGeSegment2d segment;
};

/// A half of an edge: even halves run along it, odd ones back.
struct Half {
    int edge;
    bool isReversed;
};

// The graph of the segments. A half is a plain int: edge e has the halves 2 * e, along it, and 2 *
// e + 1, back again, so half / 2 is the edge and half ^ 1 the opposite half. Halves 6 and 7 both
// belong to edge 3. The graph is built whole in the constructor, and the public methods only read
// it.
class Arrangement {
public:
    Arrangement(std::span<const OdGeSegment2d> segments, const OdGeVector2d& shift, double tolerance)
        : m_tolerance(tolerance)
    {
        for (const OdGeSegment2d& given : segments) {
            const OdGeSegment2d segment{given.start - shift, given.end - shift, given.bulge};
            // The ends are compared, not the length, so an arc that closes on itself is dropped
            // too. A circle has to come as two halves, as flattenedCurve gives it.
            if (segment.start.distanceTo(segment.end) > tolerance)
                m_segments.push_back(segment);
        }
        // The order matters: pruning counts the edges that cut has made, and linkNodes lists only
        // those that pruning left alive, so that no walk can run into a dead end.
        cut();
        pruneDangling();
        linkNodes();
    }

    /// Each closed walk, as the halves it takes.
    std::vector<std::vector<int>> walks() const
    {
        std::vector<std::vector<int>> found;
        std::vector<bool> isWalked(m_edges.size() * 2, false);
        for (int start = 0; start < int(isWalked.size()); ++start) {
            if (isWalked[start] || !m_isAlive[start / 2])
                continue;
            std::vector<int> walk;
            // Each living half follows exactly one other, so the walk can only close at the half
            // it started from, and every living half ends up in one walk.
            for (int half = start; !isWalked[half]; half = next(half)) {
                isWalked[half] = true;
                walk.push_back(half);
            }
            found.push_back(std::move(walk));
        }
        return found;
    }

    // Turns the halves of a walk into a closed polyline moved by `shift`. A vertex stores only the
    // start and bulge of its side; the end is the start of the next one, which fits because
    // addEdge has put the ends of edges exactly on their nodes.
    OdGePolyline2d outlineOf(const std::vector<int>& walk, const OdGeVector2d& shift) const
    {
        // Where other curves met a side, the side goes on through the node: its pieces are one segment again.
        std::vector<OdGeSegment2d> sides;
        for (const int half : walk) {
            const OdGeSegment2d segment = segmentOf(half);
            if (const auto side = sides.empty() ? std::nullopt : joined(sides.back(), segment))
                sides.back() = *side;
            else
                sides.push_back(segment);
        }
        // The walk may have started amid a side.
        if (sides.size() > 2) {
            // With only two sides, joining them would leave a single one that ends where it
            // starts, hence the test for more than two.
            if (const auto side = joined(sides.back(), sides.front())) {
                sides.front() = *side;
                sides.pop_back();
            }
        }
        OdGePolyline2d outline;
        outline.closed = true;
        for (const OdGeSegment2d& side : sides)
            outline.vertices.push_back({side.start + shift, side.bulge});
        return outline;
    }

    /// The connected piece of the half.
    int pieceOf(int half) const { return m_pieces[m_edges[half / 2].from]; }

private:
    OdGeSegment2d segmentOf(int half) const
    {
        const OdGeSegment2d& segment = m_edges[half / 2].segment;
        return half % 2 ? segment.reversed() : segment;
    }
    /// The one segment along both, when the second goes on from the end of the first on the same line or circle.
    std::optional<OdGeSegment2d> joined(const OdGeSegment2d& first, const OdGeSegment2d& second) const
    {
        if (first.isArc() != second.isArc())
            return std::nullopt;
        if (!first.isArc()) {
            const OdGeSegment2d side{first.start, second.end};
            // Straight on, not back along itself.
            const bool isAhead = (first.end - first.start).dotProduct(second.end - second.start) > 0;
            // The node between the two may lie off the long side by no more than the tolerance, or
            // a slight bend would be straightened away.
            if (isAhead && side.closestPointTo(first.end).distanceTo(first.end) <= m_tolerance)
                return side;
            return std::nullopt;
        }
        const double sweep = first.sweep() + second.sweep();
        // The centre of a short arc moves more than its ends when they are joined to a node.
        const double nearness = m_tolerance + first.radius() * 1e-9;
        // Arcs join only if they bend the same way, lie on one circle and together stay within the
        // widest sweep. Of a circle cut into thirds, two join to 240 degrees, and the last stays
        // apart because 360 is beyond the limit of 270.
        if (first.bulge * second.bulge <= 0 || std::abs(sweep) > kWidestBulgedArc ||
            first.center().distanceTo(second.center()) > nearness ||
            std::abs(first.radius() - second.radius()) > nearness)
            return std::nullopt;
        // A bulge is the tangent of a quarter of the sweep, so bulges cannot be added. Two quarter
        // circles of bulge 0.414 make a half circle of bulge tan(45 degrees) = 1.
        return OdGeSegment2d{first.start, second.end, std::tan(sweep / 4)};
    }

    int headOf(int half) const { return half % 2 ? m_edges[half / 2].from : m_edges[half / 2].to; }
    int tailOf(int half) const { return half % 2 ? m_edges[half / 2].to : m_edges[half / 2].from; }

    /// After arriving at a node, the way out that turns most to the right.
    int next(int half) const
    {
        const int back = half ^ 1;
        const std::vector<int>& around = m_around[headOf(half)];
        const auto at = std::find(around.begin(), around.end(), back);
        // The list runs counter-clockwise, so the entry before the way back is the first way out
        // clockwise from it, and the first entry wraps to the last. Arriving eastwards, the way
        // back points west; with ways out to the north and south the order is north, west, south,
        // and the walk goes north. This keeps the region on the left free of other edges.
        return at == around.begin() ? around.back() : *(at - 1);
    }

    // Finds where the segments meet and makes an edge of each piece between two such nodes. Only
    // pairs whose boxes overlap are intersected.
    void cut()
    {
        const size_t count = m_segments.size();
        std::vector<OdGeExtents2d> boxes(count);
        std::vector<size_t> order(count);
        // Grown by the tolerance, so that segments which only just touch are still compared.
        for (size_t i = 0; i < count; ++i)
            boxes[i] = m_segments[i].extents().grownBy(m_tolerance);
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].min.x < boxes[b].min.x; });

        std::vector<std::vector<double>> cuts(count, std::vector<double>{0, 1});
        for (size_t i = 0; i < count; ++i) {
            const size_t a = order[i];
            // The boxes are sorted by their left side, so the first one that starts beyond the
            // right side of this one ends the search. Each pair is met once, and its points
            // therefore go to both segments.
            for (size_t j = i + 1; j < count && boxes[order[j]].min.x <= boxes[a].max.x; ++j) {
                const size_t b = order[j];
                if (!boxes[a].intersects(boxes[b]))
                    continue;
                for (const OdGePoint2d& point : m_segments[a].intersectWith(m_segments[b], m_tolerance)) {
                    // A meeting within the tolerance can lie slightly beyond an end, which would
                    // give a parameter outside 0 to 1.
                    cuts[a].push_back(std::clamp(m_segments[a].paramOf(point), 0., 1.));
                    cuts[b].push_back(std::clamp(m_segments[b].paramOf(point), 0., 1.));
                }
            }
        }

        for (size_t i = 0; i < count; ++i) {
            std::vector<double>& params = cuts[i];
            std::sort(params.begin(), params.end());
            int previous = nodeAt(m_segments[i].start);
            double previousParam = 0;
            for (const double param : params) {
                // Several curves through one point give the same parameter repeatedly: of 0, 0.4,
                // 0.4, 1 the second 0.4 is passed over, and two edges remain.
                if (param <= previousParam)
                    continue;
                const int node = nodeAt(param == 1 ? m_segments[i].end : m_segments[i].evalPoint(param));
                // The piece is too short to have two nodes. previousParam stays where it was, so
                // the following piece takes this one in.
                if (node == previous)
                    continue;
                addEdge(previous, node, m_segments[i].between(previousParam, param));
                previous = node;
                previousParam = param;
            }
        }
    }

    // Gives the node within the tolerance of the point, or makes a new one there. A node keeps the
    // position of its first point, however many others are taken to it.
    int nodeAt(const OdGePoint2d& point)
    {
        // Points within the tolerance of each other are at most a quarter of a cell apart, so the
        // cell and its eight neighbours are enough to search. With a tolerance of 1, x = 3.9 and x
        // = 4.1 fall into columns 0 and 1 and still find each other.
        const double cell = 4 * m_tolerance;
        const auto key = [&](double x, double y) {
            return std::pair<std::int64_t, std::int64_t>(std::int64_t(std::floor(x / cell)),
                                                         std::int64_t(std::floor(y / cell)));
        };
        const auto [column, row] = key(point.x, point.y);
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto found = m_grid.find({column + dx, row + dy});
                if (found == m_grid.end())
                    continue;
                for (const int node : found->second) {
                    if (m_nodes[node].distanceTo(point) <= m_tolerance)
                        return node;
                }
            }
        }
        m_nodes.push_back(point);
        m_grid[{column, row}].push_back(int(m_nodes.size() - 1));
        return int(m_nodes.size() - 1);
    }

    void addEdge(int from, int to, OdGeSegment2d segment)
    {
        // The ends move onto the nodes while the bulge stays, so edges that share a node meet
        // there exactly.
        segment.start = m_nodes[from];
        segment.end = m_nodes[to];
        // Curves that overlap give the same edge twice.
        const auto key = std::make_tuple(std::min(from, to), std::max(from, to),
                                         std::lround((from < to ? segment.bulge : -segment.bulge) * 1e6));
        // The key has the lower node first, and a bulge changes sign when its edge is turned
        // round. An edge from 3 to 5 with bulge 0.5 equals one from 5 to 3 with -0.5, while the
        // two halves of a circle differ in sign and both stay.
        if (!m_edgeKeys.insert(key).second)
            return;
        m_edges.push_back({from, to, segment});
        m_isAlive.push_back(true);
    }

    // Removes edges with a free end, and then those that this leaves with one. An edge that links
    // two closed shapes stays, since neither end is free; a walk passes it once each way.
    void pruneDangling()
    {
        std::vector<std::vector<int>> edgesAt(m_nodes.size());
        for (int edge = 0; edge < int(m_edges.size()); ++edge) {
            edgesAt[m_edges[edge].from].push_back(edge);
            edgesAt[m_edges[edge].to].push_back(edge);
        }
        std::vector<int> degree(m_nodes.size());
        for (size_t node = 0; node < m_nodes.size(); ++node)
            degree[node] = int(edgesAt[node].size());
        std::vector<int> loose;
        for (size_t node = 0; node < m_nodes.size(); ++node) {
            if (degree[node] == 1)
                loose.push_back(int(node));
        }
        while (!loose.empty()) {
            const int node = loose.back();
            loose.pop_back();
            for (const int edge : edgesAt[node]) {
                if (!m_isAlive[edge])
                    continue;
                m_isAlive[edge] = false;
                for (const int end : {m_edges[edge].from, m_edges[edge].to}) {
                    // Testing for exactly 1 queues a node once, when it becomes loose. On a tail
                    // A-B-C that hangs on a square at C, removing A-B takes B from 2 to 1, and
                    // removing B-C takes C from 3 to 2, where it ends.
                    if (--degree[end] == 1)
                        loose.push_back(end);
                }
            }
        }
    }

    void linkNodes()
    {
        m_around.assign(m_nodes.size(), {});
        std::vector<int> parents(m_nodes.size());
        std::iota(parents.begin(), parents.end(), 0);
        const auto root = [&](int node) {
            // Halves the path to the root on the way, which keeps later searches short.
            while (parents[node] != node)
                node = parents[node] = parents[parents[node]];
            return node;
        };
        for (int edge = 0; edge < int(m_edges.size()); ++edge) {
            if (!m_isAlive[edge])
                continue;
            m_around[m_edges[edge].from].push_back(2 * edge);
            m_around[m_edges[edge].to].push_back(2 * edge + 1);
            parents[root(m_edges[edge].from)] = root(m_edges[edge].to);
        }
        m_pieces.resize(m_nodes.size());
        // Nodes that living edges connect get the same root, so comparing these numbers tells
        // whether two walks belong to one piece.
        for (size_t node = 0; node < m_nodes.size(); ++node)
            m_pieces[node] = root(int(node));

        // Counter-clockwise by the direction in which each leaves; of two that leave alike, the one that bends left
        // comes later.
        const auto key = [&](int half) {
            const OdGeSegment2d segment = segmentOf(half);
            // Positive for an arc that bends left, 0 for a line. Where three curves leave in the
            // same direction, the order is right-bending, straight, left-bending.
            const double curvature = segment.isArc() ? std::copysign(1 / segment.radius(), segment.bulge) : 0;
            return std::pair(segment.tangentAt(0).angle(), curvature);
        };
        for (std::vector<int>& around : m_around) {
            std::sort(around.begin(), around.end(), [&](int a, int b) { return key(a) < key(b); });
        }
    }

    double m_tolerance;
    std::vector<OdGeSegment2d> m_segments;
    std::vector<OdGePoint2d> m_nodes;
    std::map<std::pair<std::int64_t, std::int64_t>, std::vector<int>> m_grid;
    std::vector<Edge> m_edges;
    // Runs parallel to m_edges. Dead edges keep their place, so the numbers of the halves stay
    // valid.
    std::vector<bool> m_isAlive;
    std::set<std::tuple<int, int, long>> m_edgeKeys;
    std::vector<std::vector<int>> m_around;
    std::vector<int> m_pieces;
};

// One closed walk, in coordinates about the seed. The area is signed: positive for a bounded
// region, negative for the outside of a piece. `corners` samples the outline, arcs included, for
// the containment test.
struct Walk {
    OdGePolyline2d outline;
    OdGePoint2dArray corners;
    OdGeExtents2d box;
    double area;
    int piece;
};

// The box rules out most walks cheaply before the polygon is tested.
bool encloses(const Walk& walk, const OdGePoint2d& point)
{
    return walk.box.contains(point) && polygonContains(walk.corners, point);
}

} // namespace

std::optional<TracedArea> traceArea(std::span<const OdGeSegment2d> segments, const OdGePoint2d& seed, bool findsIslands)
{
    // About the seed, so that sites far from the origin are traced as finely as those near it.
    double span = 0;
    for (const OdGeSegment2d& segment : segments) {
        span = std::max({span, std::abs(segment.start.x - seed.x), std::abs(segment.start.y - seed.y),
                         std::abs(segment.end.x - seed.x), std::abs(segment.end.y - seed.y)});
    }
    // There are no segments, or every end lies on the seed.
    if (span == 0)
        return std::nullopt;
    // A billionth of the span, but not below 1e-10: a span of 1000 gives 1e-6, and one of 0.05
    // would give 5e-11 and is raised.
    const double tolerance = std::max(span * 1e-9, 1e-10);
    const Arrangement arrangement(segments, seed.asVector(), tolerance);

    std::vector<Walk> walks;
    for (const std::vector<int>& halves : arrangement.walks()) {
        Walk walk{arrangement.outlineOf(halves, {}), {}, {}, 0, arrangement.pieceOf(halves.front())};
        walk.area = walk.outline.signedArea();
        walk.corners = walk.outline.samplePoints(span * 1e-6);
        walk.box = walk.outline.extents();
        walks.push_back(std::move(walk));
    }

    const Walk* region = nullptr;
    const double smallest = tolerance * tolerance;
    for (const Walk& walk : walks) {
        // The seed is the origin here. Outsides, being negative, and slivers fail the first test.
        // In a square of area 100 within one of 10000 the smaller wins. `region` points into
        // `walks`, which must not grow from here on.
        if (walk.area > smallest && encloses(walk, {}) && (!region || walk.area < region->area))
            region = &walk;
    }
    if (!region)
        return std::nullopt;

    const auto placed = [&](OdGePolyline2d outline) {
        for (auto& vertex : outline.vertices)
            vertex.point += seed.asVector();
        return outline;
    };
    TracedArea traced{placed(region->outline), {}};
    if (!findsIslands)
        return traced;

    // The outside of each other piece that lies in the region, unless it lies inside another one.
    std::unordered_map<int, const Walk*> outsides;
    for (const Walk& walk : walks) {
        if (walk.piece == region->piece || walk.area >= 0)
            continue;
        const Walk*& outside = outsides[walk.piece];
        // The largest outline has the most negative area, so that one is kept as the outside of
        // the piece.
        if (!outside || walk.area < outside->area)
            outside = &walk;
    }
    std::vector<const Walk*> islands;
    for (const auto& [piece, outside] : outsides) {
        // One corner answers for the whole piece: had the piece met the edge of the region, they
        // would share a node and be one piece.
        if (encloses(*region, outside->corners.front()))
            islands.push_back(outside);
    }
    // These areas are negative, so the largest island comes first. Of -50, -8 and -2, the second
    // is tested against the first and the third against both, which is enough because an island
    // can only lie inside a larger one.
    std::sort(islands.begin(), islands.end(), [](const Walk* a, const Walk* b) { return a->area < b->area; });
    for (size_t i = 0; i < islands.size(); ++i) {
        const auto within = [&](const Walk* larger) {
            // Inside an island its outside is a bounded walk of that island's piece, counter-clockwise.
            return std::any_of(walks.begin(), walks.end(), [&](const Walk& walk) {
                return walk.piece == larger->piece && walk.area > 0 && encloses(walk, islands[i]->corners.front());
            });
        };
        if (std::none_of(islands.begin(), islands.begin() + i, within))
            traced.islands.push_back(placed(islands[i]->outline));
    }
    return traced;
}
