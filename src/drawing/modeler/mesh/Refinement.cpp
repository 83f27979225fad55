/*
 * Alternates flips and splits on a half-edge structure until no inner edge is known to be too long
 * or the cap on new points is reached. Flips restore Delaunay's rule around suspect edges, and an
 * edge that passes the test but is too long joins a queue, from which the longest is halved first.
 * Flips and splits both finish in link, which pairs half-edges and makes them suspects again, so
 * flipping has to run before each split. Border edges have no twin and are neither flipped nor
 * split.
 */
#include "drawing/modeler/mesh/Refinement.h"

#include <map>
#include <queue>

namespace {

/// Half-edge 3t + i leaves corner i of triangle t.
class Refiner {
public:
    Refiner(OdGePoint2dArray& points, std::vector<OdGeTriangleIndices>& triangles, double longestEdge)
        : m_points(points), m_triangles(triangles), m_twins(triangles.size() * 3, -1), m_longestEdge(longestEdge)
    {
        std::map<std::pair<int, int>, int> unmatched;
        for (int edge = 0; edge < int(m_twins.size()); ++edge) {
            // A neighbour runs along the shared side the other way, so side 4-7 looks for 7-4.
            // Sides that find no partner keep the twin -1 and form the border.
            if (const auto twin = unmatched.extract({from(next(edge)), from(edge)}))
                link(edge, twin.mapped());
            else
                unmatched[{from(edge), from(next(edge))}] = edge;
        }
    }

    void run()
    {
        constexpr size_t kMostNewPoints = 10000;
        const size_t mostPoints = m_points.size() + kMostNewPoints;
        for (flipSuspects(); !m_longEdges.empty() && m_points.size() < mostPoints; flipSuspects()) {
            const auto [length, edge] = m_longEdges.top();
            m_longEdges.pop();
            // Flips and splits reuse half-edge numbers without clearing the queue, so an entry
            // counts only while its half-edge has a twin and exactly the length that was recorded.
            if (m_twins[edge] >= 0 && length == lengthOf(edge))
                split(edge);
        }
    }

private:
    static int next(int edge) { return edge % 3 == 2 ? edge - 2 : edge + 1; }
    int from(int edge) const { return m_triangles[edge / 3][edge % 3]; }
    double lengthOf(int edge) const { return m_points[from(edge)].distanceTo(m_points[from(next(edge))]); }

    void link(int edge, int twin)
    {
        m_twins[edge] = twin;
        if (twin < 0)
            return;
        m_twins[twin] = edge;
        m_suspects.push_back(edge);
    }

    /// The cosine and the sine of the angle opposite the edge.
    OdGeVector2d oppositeAngle(int edge) const
    {
        const OdGePoint2d& apex = m_points[from(next(next(edge)))];
        const OdGeVector2d a = (m_points[from(edge)] - apex).normal(), b = (m_points[from(next(edge))] - apex).normal();
        return {a.dotProduct(b), std::abs(a.crossProduct(b))};
    }

    /// Delaunay's rule: the two opposite angles must not add up to more than half a turn.
    bool needsFlip(int edge) const
    {
        constexpr double kTie = 1e-7;
        const OdGeVector2d a = oppositeAngle(edge), b = oppositeAngle(m_twins[edge]);
        // This is the sine of the sum of both angles, negative beyond 180 degrees: 100 and 120
        // give sin 220 = -0.64. A square gives 0 for either diagonal, and the margin keeps such
        // ties from flipping back and forth.
        return a.y * b.x + a.x * b.y < -kTie;
    }

    void flipSuspects()
    {
        // An outline that crosses itself could flip for ever.
        for (size_t budget = m_twins.size() * m_twins.size(); !m_suspects.empty() && budget > 0; --budget) {
            const int edge = m_suspects.back();
            m_suspects.pop_back();
            if (m_twins[edge] < 0)
                continue;
            if (needsFlip(edge))
                flip(edge);
            else if (const double length = lengthOf(edge); length > m_longestEdge)
                m_longEdges.emplace(length, edge);
        }
        m_suspects.clear();
    }

    /// The two triangles at an edge: their corners counter-clockwise from its start, and what lies beyond each side.
    struct Quad {
        std::array<int, 4> corners;
        std::array<int, 4> beyond;
    };

    Quad quadAt(int edge) const
    {
        const int twin = m_twins[edge];
        // For an edge a-b with apex c, and apex d across it, the corners are a, d, b, c, and
        // beyond[i] is the twin of the side from corner i to the next.
        const int sides[] = {next(twin), next(next(twin)), next(edge), next(next(edge))};
        Quad quad;
        for (int i = 0; i < 4; ++i) {
            quad.corners[i] = from(sides[i]);
            quad.beyond[i] = m_twins[sides[i]];
        }
        return quad;
    }

    void flip(int edge)
    {
        const auto [corners, beyond] = quadAt(edge);
        const int first = edge / 3, second = m_twins[edge] / 3;
        m_triangles[first] = {corners[3], corners[0], corners[1]};
        m_triangles[second] = {corners[1], corners[2], corners[3]};
        link(3 * first, beyond[3]);
        link(3 * first + 1, beyond[0]);
        link(3 * second, beyond[1]);
        link(3 * second + 1, beyond[2]);
        link(3 * first + 2, 3 * second + 2);
    }

    void split(int edge)
    {
        const auto [corners, beyond] = quadAt(edge);
        const int middle = int(m_points.size()), added = int(m_triangles.size());
        const int fan[] = {edge / 3, m_twins[edge] / 3, added, added + 1};
        m_points.push_back(m_points[corners[0]].midpointTo(m_points[corners[2]]));
        m_triangles.resize(added + 2);
        m_twins.resize(m_triangles.size() * 3);
        // In each triangle half-edge 0 is the outer side, 1 runs to the middle and 2 comes from
        // it, so 1 pairs with 2 of the next triangle. Together the links set all twelve twins,
        // also those that the resize left at 0.
        for (int i = 0; i < 4; ++i) {
            m_triangles[fan[i]] = {corners[i], corners[(i + 1) % 4], middle};
            link(3 * fan[i], beyond[i]);
            link(3 * fan[i] + 1, 3 * fan[(i + 1) % 4] + 2);
        }
    }

    OdGePoint2dArray& m_points;
    std::vector<OdGeTriangleIndices>& m_triangles;
    std::vector<int> m_twins;
    double m_longestEdge;
    std::vector<int> m_suspects;
    std::priority_queue<std::pair<double, int>> m_longEdges;
};

} // namespace

void refineTriangles(OdGePoint2dArray& points, std::vector<OdGeTriangleIndices>& triangles, double longestEdge)
{
    Refiner(points, triangles, longestEdge).run();
}
