// The Delaunay triangulation in plan, by halving: the points are sorted by X and then Y, and their order breaks every
// tie, so that the result is the one of a sweep that inserts them one by one from left to right and swaps an edge only
// when its quadrilateral plainly fails the circle test. A sweep is slow where ties are everywhere: on a grid each new
// point sees a whole column of the hull, and the next ones swap that fan away again.
//
// The diagonals of a regular grid are stored in drawings and shape their contours: they must not depend on how the
// triangles are found. The triangles come in the order of their first corner, and round it counter-clockwise.
#include "terrain/engine/Triangulation.h"

#include "terrain/engine/PlanePredicates.h"

#include <algorithm>
#include <span>

namespace {

/// The sine under which a turn counts as straight.
constexpr double kStraight = 1e-10;

bool runsStraightOn(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c)
{
    const OdGeVector2d in = b - a;
    const OdGeVector2d out = c - b;
    return in.dotProduct(out) > 0 && std::abs(in.crossProduct(out) / (in.length() * out.length())) < kStraight;
}

/// Whether every point runs straight on from the first two, or they from it, within the tolerance.
bool areOnOneLine(const OdGePoint2dArray& points)
{
    for (std::size_t apex = 2; apex < points.size(); ++apex) {
        const OdGePoint2d& p = points[apex];
        if (!runsStraightOn(p, points[0], points[1]) && !runsStraightOn(points[1], p, points[0]) &&
            !runsStraightOn(points[0], points[1], p))
            return false;
    }
    return true;
}

/// Divides the points, sorted by X and then Y, into halves, triangulates each and stitches them together along the
/// seam between them, going up from the lower common tangent. Each edge is two entries, one for each end; an entry
/// is in the counter-clockwise ring of the edges that leave its end.
class Delaunay {
public:
    Delaunay(OdGePoint2dArray points, const std::function<void(int, int)>& onProgress);

    bool run();
    /// With the points counted from 0.
    std::vector<TriangleRecord> triangles() const;

private:
    /// The edge from the entry's end to `neighbour`. The two entries of an edge are 2n and 2n + 1.
    struct Entry {
        int neighbour;
        int next;
        int previous;
    };
    static constexpr int kFree = -1;
    static constexpr int kPointsBetweenReports = 1 << 14;
    // For the triangle on the left of an entry.
    static constexpr int kOutside = 0;
    static constexpr int kUnknown = -1;

    static int twin(int entry) { return entry ^ 1; }
    int neighbour(int entry) const { return m_entries[entry].neighbour; }
    int origin(int entry) const { return neighbour(twin(entry)); }
    int next(int entry) const { return m_entries[entry].next; }
    int previous(int entry) const { return m_entries[entry].previous; }
    /// The edge after this one, counter-clockwise round the face on its left.
    int leftNext(int entry) const { return previous(twin(entry)); }
    /// The edge before this one, clockwise round the face on its right.
    int rightPrevious(int entry) const { return next(twin(entry)); }

    bool isLeftOf(int point, int entry) const
    {
        return plane::orientation(m_points[point], m_points[origin(entry)], m_points[neighbour(entry)]) > 0;
    }
    bool isRightOf(int point, int entry) const
    {
        return plane::orientation(m_points[point], m_points[neighbour(entry)], m_points[origin(entry)]) > 0;
    }
    bool isInCircle(int a, int b, int c, int d) const;

    int addEdge(int from, int to);
    void linkAfter(int entry, int anchor);
    void unlink(int entry);
    void removeEdge(int entry);
    /// A new edge from the end of `a` to the start of `b`, with the face on its left that `a` had on its left.
    int connect(int a, int b);

    /// The points from `first` up to `last`, which must be at least two. Returns the hull edge that leaves the
    /// leftmost point counter-clockwise, and the one that leaves the rightmost point clockwise.
    std::pair<int, int> triangulate(int first, int last);
    void flattenHull();
    /// Swaps the edge across from `point` in the triangle on the left of `entry`, an edge of `point`, while a point
    /// beyond it lies in the circle.
    void passOnSwaps(int point, int entry);
    int firstEntryOf(int point, const std::vector<int>& leftOf) const;

    OdGePoint2dArray m_points;
    const std::function<void(int, int)>& m_onProgress;
    std::vector<Entry> m_entries;
    std::vector<int> m_freeEdges;
    /// For each point, one of its entries.
    std::vector<int> m_ringOf;
    /// An entry of the hull with the outside on its left.
    int m_outside = -1;
};

Delaunay::Delaunay(OdGePoint2dArray points, const std::function<void(int, int)>& onProgress)
    : m_points(std::move(points)), m_onProgress(onProgress)
{
    m_entries.reserve(6 * m_points.size());
}

/// On a tie the points count as moved outwards from their circle by ever smaller amounts in their order, the last
/// most: of a quadrilateral on one circle, the diagonal that does not touch its last point stays. That is the
/// diagonal that a sweep from left to right makes first and does not swap.
bool Delaunay::isInCircle(int a, int b, int c, int d) const
{
    if (d == a || d == b || d == c)
        return false;
    if (const int side = plane::inCircle(m_points[a], m_points[b], m_points[c], m_points[d]))
        return side > 0;

    // Moving a point outwards changes the determinant by its cofactor, the turn of the other three, with the sign of
    // its place.
    std::array corners = {a, b, c, d};
    std::array places = {0, 1, 2, 3};
    std::ranges::sort(places, std::greater{}, [&](int place) { return corners[place]; });
    for (const int place : places) {
        std::array<OdGePoint2d, 3> others;
        for (int i = 0, j = 0; i < 4; ++i) {
            if (i != place)
                others[j++] = m_points[corners[i]];
        }
        if (const int turn = plane::orientation(others[0], others[1], others[2]))
            return (place % 2 == 0 ? turn : -turn) > 0;
    }
    return false;
}

int Delaunay::addEdge(int from, int to)
{
    int entry = 0;
    if (m_freeEdges.empty()) {
        entry = int(m_entries.size());
        m_entries.resize(m_entries.size() + 2);
    } else {
        entry = m_freeEdges.back();
        m_freeEdges.pop_back();
    }
    m_entries[entry] = {to, entry, entry};
    m_entries[twin(entry)] = {from, twin(entry), twin(entry)};
    return entry;
}

void Delaunay::linkAfter(int entry, int anchor)
{
    m_entries[entry].previous = anchor;
    m_entries[entry].next = next(anchor);
    m_entries[next(anchor)].previous = entry;
    m_entries[anchor].next = entry;
}

void Delaunay::unlink(int entry)
{
    m_entries[previous(entry)].next = next(entry);
    m_entries[next(entry)].previous = previous(entry);
}

void Delaunay::removeEdge(int entry)
{
    unlink(entry);
    unlink(twin(entry));
    m_entries[entry].neighbour = kFree;
    m_entries[twin(entry)].neighbour = kFree;
    m_freeEdges.push_back(entry & ~1);
}

int Delaunay::connect(int a, int b)
{
    const int entry = addEdge(neighbour(a), origin(b));
    linkAfter(entry, leftNext(a));
    linkAfter(twin(entry), b);
    return entry;
}

std::pair<int, int> Delaunay::triangulate(int first, int last)
{
    if (last - first == 2) {
        const int edge = addEdge(first, first + 1);
        return {edge, twin(edge)};
    }
    if (last - first == 3) {
        const int a = addEdge(first, first + 1);
        const int b = addEdge(first + 1, first + 2);
        linkAfter(b, twin(a));
        const int turn = plane::orientation(m_points[first], m_points[first + 1], m_points[first + 2]);
        if (turn == 0)
            return {a, twin(b)};
        const int c = connect(b, a);
        return turn > 0 ? std::pair(a, twin(b)) : std::pair(twin(c), c);
    }

    const int middle = first + (last - first) / 2;
    auto [leftOutside, leftInside] = triangulate(first, middle);
    auto [rightInside, rightOutside] = triangulate(middle, last);

    // The lower common tangent of the two halves.
    for (;;) {
        if (isLeftOf(origin(rightInside), leftInside))
            leftInside = leftNext(leftInside);
        else if (isRightOf(origin(leftInside), rightInside))
            rightInside = rightPrevious(rightInside);
        else
            break;
    }
    int base = connect(twin(rightInside), leftInside);
    if (origin(leftInside) == origin(leftOutside))
        leftOutside = twin(base);
    if (origin(rightInside) == origin(rightOutside))
        rightOutside = base;

    // Up the seam: the next edge across it joins the end of the base to the candidate on one side whose circle with
    // the base holds no other; edges of the halves that such a circle holds go.
    const auto isAbove = [&](int entry) { return isRightOf(neighbour(entry), base); };
    for (;;) {
        int left = rightPrevious(base);
        if (isAbove(left)) {
            while (isInCircle(neighbour(base), origin(base), neighbour(left), neighbour(next(left)))) {
                const int following = next(left);
                removeEdge(left);
                left = following;
            }
        }
        int right = previous(base);
        if (isAbove(right)) {
            while (isInCircle(neighbour(base), origin(base), neighbour(right), neighbour(previous(right)))) {
                const int following = previous(right);
                removeEdge(right);
                right = following;
            }
        }
        const bool isLeftAbove = isAbove(left);
        const bool isRightAbove = isAbove(right);
        if (!isLeftAbove && !isRightAbove)
            break;
        if (!isLeftAbove ||
            (isRightAbove && isInCircle(neighbour(left), origin(left), origin(right), neighbour(right))))
            base = connect(right, twin(base));
        else
            base = connect(twin(base), twin(left));
    }
    // The halves are done from left to right.
    if (m_onProgress && last - first >= kPointsBetweenReports)
        m_onProgress(last, int(m_points.size()));
    return {leftOutside, rightOutside};
}

bool Delaunay::run()
{
    const int count = int(m_points.size());
    for (int point = 1; point < count; ++point) {
        if (m_points[point] == m_points[point - 1])
            return false;
    }
    if (count < 3 || areOnOneLine(m_points))
        return false;
    m_outside = twin(triangulate(0, count).first);
    flattenHull();
    m_ringOf.resize(count);
    for (int entry = 0; entry < std::ssize(m_entries); ++entry) {
        if (neighbour(entry) != kFree)
            m_ringOf[origin(entry)] = entry;
    }
    return true;
}

/// A sweep does not join a point across a corner of the hull that runs straight on, within the tolerance; halving,
/// which decides every turn exactly, leaves a sliver there. When the middle corner of the sliver lies inside, the
/// sliver goes, and that corner comes on the hull; when it lies outside, the inner edge of the sliver is swapped for
/// one from that corner. Either way the hull then passes through the corner as the sweep's does.
void Delaunay::flattenHull()
{
    int hullSize = 0;
    for (int entry = m_outside; hullSize == 0 || entry != m_outside; entry = leftNext(entry))
        ++hullSize;
    // Walks the hull clockwise, with the outside on the left, until a whole round changes nothing.
    int entry = m_outside;
    for (int unchanged = 0; unchanged <= hullSize; ++unchanged) {
        const int inside = twin(entry);
        const int corner = neighbour(next(inside));
        if (runsStraightOn(m_points[origin(entry)], m_points[corner], m_points[neighbour(entry)])) {
            m_outside = leftNext(inside);
            removeEdge(entry);
            entry = m_outside;
            ++hullSize;
            unchanged = 0;
            continue;
        }

        const int toAfter = leftNext(entry);
        const int toBefore = twin(entry);
        const int a = origin(entry);
        const int b = neighbour(entry);
        const int c = neighbour(toAfter);
        const int aToC = previous(entry);
        if (next(toAfter) == toBefore && next(toBefore) == toAfter && neighbour(aToC) == c &&
            leftNext(toAfter) != twin(aToC) && runsStraightOn(m_points[a], m_points[b], m_points[c])) {
            const int cToA = twin(aToC);
            const int beyond = neighbour(next(cToA));
            const int yToC = twin(next(cToA));
            removeEdge(aToC);
            const int bToY = addEdge(b, beyond);
            linkAfter(bToY, toBefore);
            linkAfter(twin(bToY), yToC);
            passOnSwaps(b, bToY);
            passOnSwaps(b, toBefore);
            unchanged = 0;
        }
        entry = leftNext(entry);
    }
}

void Delaunay::passOnSwaps(int point, int entry)
{
    const int across = leftNext(entry);
    const int a = origin(across);
    const int c = neighbour(across);
    const int back = twin(across);
    const int beyondEntry = leftNext(back);
    const int d = neighbour(beyondEntry);
    // Beyond the edge lies the outside when the face there does not turn counter-clockwise.
    if (leftNext(leftNext(beyondEntry)) != back || plane::orientation(m_points[c], m_points[a], m_points[d]) <= 0 ||
        !isInCircle(point, a, c, d))
        return;
    const int pointToD = addEdge(point, d);
    removeEdge(across);
    linkAfter(pointToD, entry);
    linkAfter(twin(pointToD), previous(twin(beyondEntry)));
    passOnSwaps(point, entry);
    passOnSwaps(point, pointToD);
}

/// Where the ring of `point` begins, so that the triangles that it is the first corner of come counter-clockwise
/// from the first one past the points before it, or past the outside.
int Delaunay::firstEntryOf(int point, const std::vector<int>& leftOf) const
{
    int entry = m_ringOf[point];
    const int start = entry;
    do {
        const int before = previous(entry);
        if (neighbour(entry) > point && (neighbour(before) < point || leftOf[before] == kOutside))
            return entry;
        entry = next(entry);
    } while (entry != start);
    return start;
}

std::vector<TriangleRecord> Delaunay::triangles() const
{
    // For each entry, the triangle on its left.
    std::vector<int> leftOf(m_entries.size(), kUnknown);
    for (int entry = m_outside; leftOf[entry] == kUnknown; entry = leftNext(entry))
        leftOf[entry] = kOutside;

    // The neighbours hold entries until every triangle has its number.
    std::vector<TriangleRecord> found;
    found.reserve(2 * m_points.size());
    for (int point = 0; point < std::ssize(m_points); ++point) {
        const int first = firstEntryOf(point, leftOf);
        int entry = first;
        do {
            if (leftOf[entry] == kUnknown) {
                const std::array sides = {leftNext(entry), twin(next(entry)), entry};
                found.push_back({{point, neighbour(entry), neighbour(next(entry))}, sides});
                for (int side : sides)
                    leftOf[side] = int(found.size());
            }
            entry = next(entry);
        } while (entry != first);
    }
    for (TriangleRecord& triangle : found) {
        for (int& across : triangle.neighbours)
            across = leftOf[twin(across)];
    }
    return found;
}

} // namespace

bool Triangulation::Triangulate(const std::function<void(int, int)>& onProgress)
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
    Delaunay delaunay(std::move(plan), onProgress);
    if (!delaunay.run())
        return false;
    triangles = delaunay.triangles();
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
