// The points are taken from left to right, so that each lies outside the hull of those before. It is joined to the
// part of the hull that it sees, and the edges facing it are swapped until they are Delaunay.
//
// The order of the triangles and the diagonals of a regular grid are stored in drawings and shape their contours. They
// depend on every detail here, down to where each ring starts.
#include "terrain/engine/Triangulation.h"

#include <algorithm>
#include <span>

namespace {

/// The sine under which a turn counts as straight.
constexpr double kStraight = 1e-10;

/// The sign of the turn from `a` through `b` to `c`, free of the rounding of the products: positive to the left.
int turnSign(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c)
{
    const OdGeVector2d in = b - a;
    const OdGeVector2d out = c - b;
    double left = in.x * out.y;
    double right = in.y * out.x;
    if (left == right) {
        left = std::fma(in.x, out.y, -left);
        right = std::fma(in.y, out.x, -right);
    }
    return (left > right) - (left < right);
}

bool runsStraightOn(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c)
{
    const OdGeVector2d in = b - a;
    const OdGeVector2d out = c - b;
    return in.dotProduct(out) > 0 && std::abs(in.crossProduct(out) / (in.length() * out.length())) < kStraight;
}

class Sweep {
public:
    explicit Sweep(OdGePoint2dArray points);

    bool run();
    /// With the points counted from 0.
    std::vector<TriangleRecord> triangles() const;

private:
    /// An edge as one of its ends sees it, in the counter-clockwise ring of that end's neighbours.
    /// The two entries of an edge are 2n and 2n + 1.
    struct Entry {
        int neighbour;
        int next;
        int previous;
    };

    static int twin(int entry) { return entry ^ 1; }
    int neighbour(int entry) const { return m_entries[entry].neighbour; }
    int next(int entry) const { return m_entries[entry].next; }
    int previous(int entry) const { return m_entries[entry].previous; }
    int hullBefore(int point) const { return neighbour(m_towardsHullBefore[point]); }
    int hullAfter(int point) const { return neighbour(next(m_towardsHullBefore[point])); }
    int turn(int a, int b, int c) const { return turnSign(m_points[a], m_points[b], m_points[c]); }
    bool isStraight(int a, int b, int c) const { return runsStraightOn(m_points[a], m_points[b], m_points[c]); }

    int addEdge(int from, int to);
    void linkAfter(int entry, int anchor);
    void unlink(int entry, int point);

    int firstApex() const;
    void beginWithFan(int apex);
    bool insert(int point);
    void join(int point, int first, int last);
    bool swapIfNotDelaunay(int point, int entry);

    OdGePoint2dArray m_points;
    std::vector<Entry> m_entries;
    std::vector<int> m_ringStart;
    /// For a point of the hull, its entry for the one before it, counter-clockwise.
    std::vector<int> m_towardsHullBefore;
};

Sweep::Sweep(OdGePoint2dArray points)
    : m_points(std::move(points)), m_ringStart(m_points.size()), m_towardsHullBefore(m_points.size())
{
    m_entries.reserve(6 * m_points.size());
}

int Sweep::addEdge(int from, int to)
{
    const int entry = int(m_entries.size());
    m_entries.push_back({to, entry, entry});
    m_entries.push_back({from, twin(entry), twin(entry)});
    return entry;
}

void Sweep::linkAfter(int entry, int anchor)
{
    m_entries[entry].previous = anchor;
    m_entries[entry].next = next(anchor);
    m_entries[next(anchor)].previous = entry;
    m_entries[anchor].next = entry;
}

void Sweep::unlink(int entry, int point)
{
    m_entries[previous(entry)].next = next(entry);
    m_entries[next(entry)].previous = previous(entry);
    m_ringStart[point] = previous(entry);
}

/// The first point off the line of the first two; the number of points if there is none.
int Sweep::firstApex() const
{
    const int count = int(m_points.size());
    int apex = 2;
    while (apex < count && (isStraight(apex, 0, 1) || isStraight(1, apex, 0) || isStraight(0, 1, apex)))
        ++apex;
    if (apex >= count)
        return count;

    // Far from the origin, rounding makes a straight row wobble by about the tolerance, and the apex may then not
    // see the whole row from one side. The first point that is off the line at all always does.
    const int side = turn(0, 1, apex);
    for (int point = 1; point + 1 < apex; ++point) {
        if (turn(point, point + 1, apex) != side) {
            apex = 2;
            while (apex < count && turn(0, 1, apex) == 0)
                ++apex;
        }
    }
    return apex;
}

void Sweep::beginWithFan(int apex)
{
    const std::array corners = {0, 1, apex};
    const std::array edges = {addEdge(0, 1), addEdge(1, apex), addEdge(apex, 0)};
    const bool isClockwise = turn(0, 1, apex) < 0;
    for (int i = 0; i < 3; ++i) {
        const int backwards = twin(edges[(i + 2) % 3]);
        linkAfter(backwards, edges[i]);
        m_ringStart[corners[i]] = edges[i];
        m_towardsHullBefore[corners[i]] = isClockwise ? edges[i] : backwards;
    }
    for (int point = 2; point < apex; ++point)
        join(point, isClockwise ? apex : point - 1, isClockwise ? point - 1 : apex);
}

/// Connects a point to the hull from `first` to `last`, whose inner points then leave the hull.
void Sweep::join(int point, int first, int last)
{
    int latest = -1;
    for (int seen = last;; seen = hullBefore(seen)) {
        const int entry = addEdge(point, seen);
        linkAfter(twin(entry), m_towardsHullBefore[seen]);
        if (latest < 0)
            m_ringStart[point] = entry;
        else
            linkAfter(entry, latest);
        latest = entry;
        if (seen == first)
            break;
    }
    m_towardsHullBefore[last] = twin(m_ringStart[point]);
    m_towardsHullBefore[point] = latest;
}

/// Tests the edge opposite `point` in the triangle that follows `entry`.
bool Sweep::swapIfNotDelaunay(int point, int entry)
{
    const int bToA = next(twin(next(entry)));
    const int aToB = twin(bToA);
    const int bToD = next(bToA);
    const int a = neighbour(entry);
    const int b = neighbour(aToB);
    const int d = neighbour(bToD);
    if (neighbour(previous(aToB)) != d)
        return false;

    // The sine of the sum of the angles at A and B, negated. On a grid every diagonal is a tie: the older one stays.
    const OdGeVector2d u = m_points[point] - m_points[a];
    const OdGeVector2d v = m_points[d] - m_points[a];
    const OdGeVector2d s = m_points[point] - m_points[b];
    const OdGeVector2d t = m_points[d] - m_points[b];
    if (!(s.dotProduct(t) * u.crossProduct(v) - s.crossProduct(t) * u.dotProduct(v) < 0))
        return false;
    // Among slivers that value is all rounding, and must not turn a triangle over.
    if (turn(point, a, d) <= 0 || turn(point, d, b) <= 0)
        return false;

    unlink(aToB, a);
    unlink(bToA, b);
    m_entries[aToB].neighbour = d;
    m_entries[bToA].neighbour = point;
    linkAfter(aToB, entry);
    linkAfter(bToA, twin(bToD));
    return true;
}

bool Sweep::insert(int point)
{
    const auto faces = [&](int from, int to) { return turn(from, to, point) < 0; };
    const int start = point - 1;
    int first = start;
    int last = start;
    while (hullBefore(first) != start && faces(hullBefore(first), first) &&
           !isStraight(point, first, hullBefore(first)))
        first = hullBefore(first);
    while (hullAfter(last) != first && faces(last, hullAfter(last)) && !isStraight(hullAfter(last), last, point))
        last = hullAfter(last);

    // The hull so far is a needle that points at the new point.
    if (first == last && faces(hullBefore(first), first))
        first = hullBefore(first);
    else if (first == last && faces(last, hullAfter(last)))
        last = hullAfter(last);
    if (first == last)
        return false;

    join(point, first, last);
    for (int entry = m_ringStart[point]; neighbour(entry) != first;) {
        if (!swapIfNotDelaunay(point, entry))
            entry = next(entry);
    }
    return true;
}

bool Sweep::run()
{
    const int count = int(m_points.size());
    const int apex = firstApex();
    if (apex >= count || turn(0, 1, apex) == 0)
        return false;
    beginWithFan(apex);
    for (int point = apex + 1; point < count; ++point) {
        if (!insert(point))
            return false;
    }
    return true;
}

std::vector<TriangleRecord> Sweep::triangles() const
{
    // For each entry, the triangle on its left.
    constexpr int kOutside = 0;
    constexpr int kUnknown = -1;
    std::vector<int> leftOf(m_entries.size(), kUnknown);
    for (int point = 0; leftOf[m_towardsHullBefore[point]] == kUnknown; point = hullBefore(point))
        leftOf[m_towardsHullBefore[point]] = kOutside;

    // The neighbours hold entries until every triangle has its number.
    std::vector<TriangleRecord> found;
    found.reserve(2 * m_points.size());
    for (int point = 0; point < std::ssize(m_points); ++point) {
        int entry = m_ringStart[point];
        do {
            if (leftOf[entry] == kUnknown) {
                const std::array sides = {previous(twin(entry)), twin(next(entry)), entry};
                found.push_back({{point, neighbour(entry), neighbour(next(entry))}, sides});
                for (int side : sides)
                    leftOf[side] = int(found.size());
            }
            entry = next(entry);
        } while (entry != m_ringStart[point]);
    }
    for (TriangleRecord& triangle : found) {
        for (int& across : triangle.neighbours)
            across = leftOf[twin(across)];
    }
    return found;
}

} // namespace

bool Triangulation::Triangulate()
{
    PointStore& store = engine.points;
    std::vector<int> slotOf;
    OdGePoint2dArray plan;
    for (int slot = 1; slot <= store.count(); ++slot) {
        store.Record(slot).link = 0;
        if (store.Record(slot).isIntegrated) {
            slotOf.push_back(slot);
            plan.push_back(store.Record(slot).position.convert2d());
        }
    }

    triangles.clear();
    Sweep sweep(std::move(plan));
    if (!sweep.run())
        return false;
    triangles = sweep.triangles();
    for (int number = triangleCount(); number > 0; --number) {
        for (int& vertex : triangles[number - 1].vertices) {
            vertex = slotOf[vertex];
            store.Record(vertex).link = number;
        }
    }
    return true;
}

bool Triangulation::isConsistent() const
{
    const auto areWithin = [](std::span<const std::int32_t> numbers, int lowest, int highest) {
        return std::ranges::min(numbers) >= lowest && std::ranges::max(numbers) <= highest;
    };
    return std::ranges::all_of(triangles, [&](const TriangleRecord& triangle) {
        return areWithin(triangle.vertices, 1, engine.points.count()) &&
               areWithin(triangle.neighbours, 0, triangleCount());
    });
}
