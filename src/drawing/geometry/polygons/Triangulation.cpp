/*
 * Cuts a polygon into triangles by taking corners off a linked ring until two are left. The
 * constructor turns the outline counter-clockwise and the holes clockwise, so that the inside is
 * on the left of each edge, and joins the holes to the outline. The run then lists the concave
 * corners, which must wait until the holes are in, and goes round the ring looking for ears.
 * Corners are linked by position in one array and carry the index of the caller's point, so the
 * triangles refer to the points as they were given. A face in space is flattened first and goes
 * the same way.
 */
#include "drawing/geometry/polygons/Triangulation.h"

#include "drawing/geometry/polygons/Polygon.h"

namespace {

constexpr int kNone = -1;

/// Positive for a left turn at b.
double turn(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c)
{
    return (b - a).crossProduct(c - b);
}

// The triangle must be counter-clockwise; points on its sides count as inside.
bool inTriangle(const OdGePoint2d& p, const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c)
{
    return turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
}

/// Works on one counter-clockwise ring of corners, into which the holes are first spliced by two-way bridges.
class EarClipper {
public:
    EarClipper(std::span<const OdGePoint2d> points, std::span<const int> holeStarts) : m_points(points)
    {
        const auto endOfRing = [&](size_t hole) {
            return hole < holeStarts.size() ? holeStarts[hole] : int(points.size());
        };
        // Each bridge adds two corners, so this is the most that the ring can need.
        m_corners.reserve(points.size() + 2 * holeStarts.size());
        m_isClockwise = polygonArea(points.first(endOfRing(0))) < 0;
        m_ring = addRing(0, endOfRing(0), m_isClockwise);
        std::vector<int> holes;
        for (size_t hole = 0; hole < holeStarts.size() && m_ring != kNone; ++hole) {
            const int first = holeStarts[hole];
            const int end = endOfRing(hole + 1);
            // An outline with fewer than three usable corners ends the loop before any hole is
            // added; a hole with too few is passed over.
            const int ring = addRing(first, end, polygonArea(points.subspan(first, end - first)) > 0);
            if (ring != kNone)
                holes.push_back(ring);
        }
        // From right to left, so that no hole yet to come lies in the way of a bridge.
        std::ranges::sort(holes, std::greater{}, [this](int hole) { return at(hole).x; });
        for (const int hole : holes)
            bridge(hole);
    }

    // Goes round the ring until a corner's two neighbours are the same. A full lap without a clip
    // relaxes the test, and any clip makes it strict again. The last step accepts any corner, so
    // the loop ends even for an outline that crosses itself.
    std::vector<OdGeTriangleIndices> run()
    {
        if (m_ring == kNone)
            return {};
        listConcaveCorners();
        int corner = m_ring;
        int lapStart = corner;
        Strictness strictness = Strictness::kTrueEar;
        while (previous(corner) != next(corner)) {
            if (mayClip(corner, strictness)) {
                // A clipped corner keeps its own links, so the step after this can still go on
                // from it.
                clip(corner);
                // Skipping a corner avoids fans of slivers.
                lapStart = corner = next(next(corner));
                strictness = Strictness::kTrueEar;
            } else if ((corner = next(corner)) == lapStart) {
                strictness = Strictness(int(strictness) + 1);
            }
        }
        return std::move(m_triangles);
    }

private:
    /// Each lap of the ring that finds nothing to clip lowers the demand by one step.
    enum class Strictness { kTrueEar, kFlat, kConvex, kAny };

    struct Corner {
        int index;
        int previous;
        int next;
        bool isClipped = false;
    };

    const OdGePoint2d& at(int corner) const { return m_points[m_corners[corner].index]; }
    int next(int corner) const { return m_corners[corner].next; }
    int previous(int corner) const { return m_corners[corner].previous; }
    double turnAt(int corner) const { return turn(at(previous(corner)), at(corner), at(next(corner))); }

    void link(int from, int to)
    {
        m_corners[from].next = to;
        m_corners[to].previous = from;
    }

    /// Answers the ring's rightmost corner.
    int addRing(int first, int end, bool backwards)
    {
        // Rings share one array, so the start is kept in order not to compare the first corner
        // with the last one of the ring before.
        const int start = int(m_corners.size());
        for (int i = first; i < end; ++i) {
            // Reading backwards from 4 to 8 takes the points 7, 6, 5, 4.
            const int index = backwards ? end - 1 - (i - first) : i;
            const int count = int(m_corners.size());
            if (m_points[index].isFinite() && (count == start || m_points[index] != at(count - 1)))
                m_corners.push_back({index, count - 1, count + 1});
        }
        // Repeats in a row were skipped above, so at most one closing corner equals the first.
        if (int(m_corners.size()) > start && at(start) == at(int(m_corners.size()) - 1))
            m_corners.pop_back();
        // What was added is taken back, as the corners of a ring that is not used would stay in
        // the array.
        if (int(m_corners.size()) - start < 3) {
            m_corners.resize(start);
            return kNone;
        }
        link(int(m_corners.size()) - 1, start);
        int rightmost = start;
        for (int corner = start; corner < int(m_corners.size()); ++corner) {
            if (at(corner).x > at(rightmost).x)
                rightmost = corner;
        }
        return rightmost;
    }

    /// Whether the inside of the polygon at that corner opens towards the point.
    bool opensTowards(int corner, const OdGePoint2d& point) const
    {
        const bool leftOfArrival = turn(at(previous(corner)), at(corner), point) >= 0;
        const bool leftOfDeparture = turn(at(corner), at(next(corner)), point) >= 0;
        return turnAt(corner) > 0 ? leftOfArrival && leftOfDeparture : leftOfArrival || leftOfDeparture;
    }

    /// A corner of the ring that can be seen from the point, looking to the right.
    int visibleCorner(const OdGePoint2d& from) const
    {
        OdGePoint2d hit{kInfinity, from.y};
        int seen = kNone;
        int corner = m_ring;
        do {
            const OdGePoint2d& a = at(corner);
            const OdGePoint2d& b = at(next(corner));
            // With the inside on the left, a ray from within leaves through a rising edge, so
            // falling and level ones need no look.
            if (a.y <= from.y && from.y <= b.y && a.y < b.y) {
                const double x = std::lerp(a.x, b.x, (from.y - a.y) / (b.y - a.y));
                if (x >= from.x && x < hit.x) {
                    hit.x = x;
                    // A ray that hits an end exactly takes that end; otherwise the end further to
                    // the right is the first guess.
                    seen = a == hit || (b != hit && a.x > b.x) ? corner : next(corner);
                }
            }
        } while ((corner = next(corner)) != m_ring);
        // A hole that touches the ring at this corner needs no search, as the bridge has no
        // length.
        if (seen == kNone || at(seen) == from)
            return seen;

        // Corners between the ray and that end of the edge hide it. The one nearest to the ray is in plain sight.
        const OdGePoint2d end = at(seen);
        std::pair best{kInfinity, kInfinity};
        do {
            const OdGePoint2d& p = at(corner);
            // The triangle is named in the order that makes it counter-clockwise, which depends on
            // whether the end is above or below the ray.
            const bool between = end.y > from.y ? inTriangle(p, from, hit, end) : inTriangle(p, from, end, hit);
            // Earlier bridges leave several corners at one place. The copies of the end are tried
            // too, so that the one whose inside faces the hole is taken.
            if (p.x > from.x && p.x <= end.x && (between || p == end) && opensTowards(corner, from)) {
                // Least slope from the ray comes first, and of corners in one direction the
                // nearest.
                const std::pair rank{std::abs(p.y - from.y) / (p.x - from.x), p.x};
                if (rank < best) {
                    best = rank;
                    seen = corner;
                }
            }
        } while ((corner = next(corner)) != m_ring);
        return seen;
    }

    // Afterwards the ring runs from the outer corner round the hole to its copy, back to the copy
    // of the outer corner and on. An outline and a hole of four corners each give 4 + 4 + 2 = 10
    // corners and so at most 8 triangles. A hole from which no corner is seen stays out of the
    // ring.
    void bridge(int hole)
    {
        const int outer = visibleCorner(at(hole));
        if (outer == kNone)
            return;
        const int outerCopy = int(m_corners.size());
        const int holeCopy = outerCopy + 1;
        m_corners.push_back(Corner(m_corners[outer]));
        m_corners.push_back(Corner(m_corners[hole]));
        // The order matters: the last link overwrites what comes before the hole and after the
        // outer corner, and both are still needed here.
        link(previous(hole), holeCopy);
        link(holeCopy, outerCopy);
        link(outerCopy, next(outer));
        link(outer, hole);
    }

    /// Only a corner that is not convex can spoil an ear, and clipping makes no new ones.
    void listConcaveCorners()
    {
        int corner = m_ring;
        do {
            if (turnAt(corner) <= 0)
                m_concave.push_back(corner);
        } while ((corner = next(corner)) != m_ring);
        std::ranges::sort(m_concave, {}, [this](int concave) { return at(concave).x; });
    }

    // The concave corners are sorted by x, so a binary search finds the first that can lie in the
    // triangle, and the scan stops past its right side.
    bool isEar(int corner) const
    {
        const OdGePoint2d& a = at(previous(corner));
        const OdGePoint2d& b = at(corner);
        const OdGePoint2d& c = at(next(corner));
        const OdGeExtents2d box = extentsOf(std::array{a, b, c});
        auto other = std::ranges::lower_bound(m_concave, box.min.x, {}, [this](int concave) { return at(concave).x; });
        for (; other != m_concave.end() && at(*other).x <= box.max.x; ++other) {
            const OdGePoint2d& p = at(*other);
            // Places are compared, not indices, as a bridge's copies share a place with a corner
            // of the ear and must not block it.
            if (box.contains(p) && !m_corners[*other].isClipped && p != a && p != b && p != c && inTriangle(p, a, b, c))
                return false;
        }
        return true;
    }

    bool mayClip(int corner, Strictness strictness) const
    {
        const double bend = turnAt(corner);
        switch (strictness) {
        case Strictness::kTrueEar:
            // From (0,0) to (2,0) and back to (1,0) the product is -2 and the corner goes; from
            // (0,0) over (1,0) to (2,0) it is 1 and the corner stays until the kFlat lap.
            if (bend == 0) // A spike or a repeated corner goes at once; one along a straight edge is kept for sharing.
                return (at(corner) - at(previous(corner))).dotProduct(at(next(corner)) - at(corner)) <= 0;
            return bend > 0 && isEar(corner);
        case Strictness::kFlat:
            return bend == 0;
        case Strictness::kConvex:
            return bend > 0;
        case Strictness::kAny:
            break;
        }
        return true;
    }

    // Reads the neighbours before the links change. A concave corner, which just kAny lets
    // through, goes without a triangle. For a clockwise outline the outer two indices change
    // places, which turns the triangle back to the caller's direction.
    void clip(int corner)
    {
        const int before = m_corners[previous(corner)].index;
        const int after = m_corners[next(corner)].index;
        const int index = m_corners[corner].index;
        if (turnAt(corner) > 0)
            m_triangles.push_back({m_isClockwise ? after : before, index, m_isClockwise ? before : after});
        else if (turnAt(corner) == 0)
            relist({previous(corner), next(corner)});
        m_corners[corner].isClipped = true;
        link(previous(corner), next(corner));
    }

    /// Taking a spike away can leave its neighbours concave.
    void relist(std::initializer_list<int> corners)
    {
        const auto x = [this](int corner) { return at(corner).x; };
        for (const int corner : corners)
            m_concave.insert(std::ranges::lower_bound(m_concave, x(corner), {}, x), corner);
    }

    std::span<const OdGePoint2d> m_points;
    std::vector<Corner> m_corners;
    /// By ascending x.
    std::vector<int> m_concave;
    std::vector<OdGeTriangleIndices> m_triangles;
    int m_ring = kNone;
    bool m_isClockwise = false;
};

} // namespace

std::vector<OdGeTriangleIndices> triangulatePolygon(std::span<const OdGePoint2d> points,
                                                    std::span<const int> holeStarts)
{
    return EarClipper(points, holeStarts).run();
}

std::vector<OdGeTriangleIndices> triangulatePolygon(std::span<const OdGePoint3d> points,
                                                    std::span<const int> holeStarts)
{
    if (points.size() == 3 && holeStarts.empty())
        return {{0, 1, 2}};
    // The outline alone gives the direction, as the holes may run either way.
    const OdGeVector3d normal = polygonAreaVector(holeStarts.empty() ? points : points.first(holeStarts.front()));
    // Dropping a coordinate, unlike a rotation, keeps collinear corners exactly collinear.
    const int dropped = std::ranges::max({0, 1, 2}, {}, [&](int axis) { return std::abs(normal[axis]); });
    OdGePoint2dArray flat;
    flat.reserve(points.size());
    for (const OdGePoint3d& point : points)
        flat.push_back({point[(dropped + 1) % 3], point[(dropped + 2) % 3]});
    return triangulatePolygon(flat, holeStarts);
}
