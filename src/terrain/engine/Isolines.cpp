/*
 * Turns a triangulated terrain into lines of equal height. IsolineLevels gives the heights;
 * TraceIsolines sorts the triangles into a bucket for each level, and one Tracer then works
 * through the levels in turn. In each triangle not yet visited at the level, it looks for two
 * crossings and follows the line from the second, through shared edges and round vertices. A line
 * that does not close is also followed from the first crossing. Triangles are numbered from 1, and
 * 0 stands for no neighbour.
 */
#include "terrain/engine/Isolines.h"

#include "drawing/database/runtime/OdError.h"

#include <algorithm>
#include <optional>

namespace {

constexpr double kOnLevel = 1e-10;
constexpr double kMostLevels = 100'000;
constexpr std::size_t kMostCrossings = 50'000'000;

[[noreturn]] void throwTooDense()
{
    throw OdError(eInvalidInput, "Trop d'isolignes : augmentez l'espace entre les lignes");
}

constexpr int after(int corner)
{
    return (corner + 1) % 3;
}

constexpr int before(int corner)
{
    return (corner + 2) % 3;
}

// Gives 3 when the number is not among them.
int indexOf(const std::array<std::int32_t, 3>& numbers, int number)
{
    return int(std::ranges::find(numbers, number) - numbers.begin());
}

/// Where a level leaves a triangle: at a vertex, or else through the edge opposite a corner.
struct Crossing {
    int triangle = 0;
    // Not 0 when the level passes through a vertex; edge has no meaning then.
    int vertexSlot = 0;
    int edge = 0;

    bool operator==(const Crossing&) const = default;
};

/// Traces one level at a time. Each triangle is entered once per level, so every walk ends.
class Tracer {
public:
    explicit Tracer(const Triangulation& triangulation)
        : m_terrain(triangulation), m_visitedAt(triangulation.triangles.size() + 1, -kInfinity)
    {}

    void trace(double level, const std::vector<int>& triangles, std::vector<IsolineRecord>& lines);

private:
    const OdGePoint3d& position(int slot) const { return m_terrain.engine.points.Record(slot).position; }
    // True at the first call for a triangle at the present level. The array keeps the level of the
    // last visit, so it needs no clearing between levels; it starts at minus infinity, which no
    // finite level equals.
    bool visit(int triangle) { return std::exchange(m_visitedAt[triangle], m_level) != m_level; }
    int side(int slot) const;
    OdGePoint2d pointOf(const Crossing& crossing) const;

    std::optional<Crossing> FindIsolineCrossing(int triangle, const std::optional<Crossing>& entry) const;
    bool drawsLevelEdge(const TriangleRecord& triangle, int number, int edge) const;
    std::optional<Crossing> throughEdge(const Crossing& from);
    std::optional<Crossing> roundVertex(const Crossing& from);
    bool walk(Crossing from, const Crossing& end, OdGePoint2dArray& points);

    const Triangulation& m_terrain;
    double m_level = 0;
    std::vector<double> m_visitedAt;
};

/// -1 below the level, 0 on it, 1 above.
int Tracer::side(int slot) const
{
    const double height = position(slot).z - m_level;
    return std::abs(height) < kOnLevel ? 0 : height < 0 ? -1 : 1;
}

OdGePoint2d Tracer::pointOf(const Crossing& crossing) const
{
    if (crossing.vertexSlot)
        return position(crossing.vertexSlot).convert2d();
    const TriangleRecord& triangle = m_terrain.Triangle(crossing.triangle);
    const OdGePoint3d& from = position(triangle.vertices[after(crossing.edge)]);
    const OdGePoint3d& to = position(triangle.vertices[before(crossing.edge)]);
    // The ends of a crossed edge lie on opposite sides of the level, so their heights differ. At
    // level 10, an edge from 8 to 12 is cut at its middle, (10 - 8) / (12 - 8) = 0.5.
    return (from + (to - from) * ((m_level - from.z) / (to.z - from.z))).convert2d();
}

/// An edge that lies on the level is drawn once, from its lower side, and not at all along a ridge or a valley.
bool Tracer::drawsLevelEdge(const TriangleRecord& triangle, int number, int edge) const
{
    // An edge on the border has no neighbour and is not drawn either.
    if (!triangle.neighbours[edge] || side(triangle.vertices[edge]) >= 0)
        return false;
    const TriangleRecord& other = m_terrain.Triangle(triangle.neighbours[edge]);
    const int opposite = indexOf(other.neighbours, number);
    return opposite < 3 && side(other.vertices[opposite]) >= 0;
}

/// Without an entry, where a line may start; otherwise where the line that entered there leaves.
std::optional<Crossing> Tracer::FindIsolineCrossing(int number, const std::optional<Crossing>& entry) const
{
    const TriangleRecord& triangle = m_terrain.Triangle(number);
    const std::array sides = {side(triangle.vertices[0]), side(triangle.vertices[1]), side(triangle.vertices[2])};
    const auto atCorner = [&](int corner) { return Crossing{number, triangle.vertices[corner]}; };

    const auto onLevel = std::ranges::count(sides, 0);
    // A flat triangle at the level has no single line through it.
    if (onLevel == 3)
        return std::nullopt;
    if (onLevel == 2) {
        // The corner off the level faces the edge that lies on it. With sides 0, -1, 0 that is
        // edge 1, between corners 2 and 0: a start gives corner 0, and entering at corner 0 leaves
        // at corner 2.
        const int edge = sides[0] ? 0 : sides[1] ? 1 : 2;
        if (entry && !drawsLevelEdge(triangle, number, edge))
            return std::nullopt;
        return atCorner(entry && entry->vertexSlot == triangle.vertices[before(edge)] ? after(edge) : before(edge));
    }
    // A line that came through an edge ends at the vertex on the level. One that came from that
    // vertex goes on to the opposite edge below, if the level crosses it.
    if (onLevel == 1 && !(entry && entry->vertexSlot))
        return atCorner(indexOf(sides, 0));
    // With sides -1, 1, 1 the level crosses edges 2 and 1: a start gives edge 2, and with that as
    // the entry the answer is edge 1. An empty entry equals no crossing.
    for (int edge : {2, 1, 0}) {
        const Crossing crossing{.triangle = number, .edge = edge};
        if (sides[after(edge)] * sides[before(edge)] < 0 && crossing != entry)
            return crossing;
    }
    return std::nullopt;
}

std::optional<Crossing> Tracer::throughEdge(const Crossing& from)
{
    const int next = m_terrain.Triangle(from.triangle).neighbours[from.edge];
    if (!next || !visit(next))
        return std::nullopt;
    // The same edge has another index in the next triangle, so the entry is restated from that
    // side; otherwise the line could turn back through it.
    return FindIsolineCrossing(
        next, Crossing{.triangle = next, .edge = indexOf(m_terrain.Triangle(next).neighbours, from.triangle)});
}

/// Turns round the vertex until a triangle lets the line go on: one way, and from the border the other.
std::optional<Crossing> Tracer::roundVertex(const Crossing& from)
{
    for (const auto turn : {after, before}) {
        int current = from.triangle;
        // The neighbours of a damaged terrain could go round in a circle elsewhere.
        for (int steps = 0; current && steps < m_terrain.triangleCount(); ++steps) {
            const TriangleRecord& triangle = m_terrain.Triangle(current);
            // The edges opposite the other two corners both meet at the vertex, so crossing one of
            // them keeps the walk turning round it.
            current = triangle.neighbours[turn(indexOf(triangle.vertices, from.vertexSlot))];
            // A full turn has seen all the triangles at the vertex, so the other direction would
            // find nothing new.
            if (current == from.triangle)
                return std::nullopt;
            if (const auto found = current && visit(current) ? FindIsolineCrossing(current, from) : std::nullopt)
                return found;
        }
    }
    return std::nullopt;
}

/// Appends the points after `from`. True when the line has come round to `end`.
bool Tracer::walk(Crossing from, const Crossing& end, OdGePoint2dArray& points)
{
    while (const auto next = from.vertexSlot ? roundVertex(from) : throughEdge(from)) {
        from = *next;
        // An edge is recorded differently from its two sides, so it is recognised by the triangle
        // beyond it. A vertex has the same slot in each of its triangles.
        const bool isAtEnd = from.vertexSlot ? from.vertexSlot == end.vertexSlot
                                             : m_terrain.Triangle(from.triangle).neighbours[from.edge] == end.triangle;
        // Taking the end's own point closes the line exactly; the same point worked out from the
        // neighbouring triangle could differ by rounding.
        points.push_back(pointOf(isAtEnd ? end : from));
        if (isAtEnd)
            return true;
    }
    return false;
}

void Tracer::trace(double level, const std::vector<int>& triangles, std::vector<IsolineRecord>& lines)
{
    m_level = level;
    for (int triangle : triangles) {
        const auto first = visit(triangle) ? FindIsolineCrossing(triangle, std::nullopt) : std::nullopt;
        // A triangle that the level merely touches at a corner has a first crossing but no second,
        // and starts no line.
        const auto second = first ? FindIsolineCrossing(triangle, first) : std::nullopt;
        if (!second)
            continue;
        lines.push_back({level, {pointOf(*first), pointOf(*second)}});
        if (!walk(*second, *first, lines.back().points)) {
            // An open line gives two records that start at the same point and run apart. The
            // second holds that single point when the walk cannot go on from there.
            lines.push_back({level, {pointOf(*first)}});
            walk(*first, *second, lines.back().points);
        }
    }
}

/// For each level, the triangles that reach it, in their order.
std::vector<std::vector<int>> trianglesByLevel(const Triangulation& triangulation, const std::vector<double>& levels)
{
    std::vector<std::vector<int>> buckets(levels.size());
    std::size_t total = 0;
    for (int number = 1; number <= triangulation.triangleCount(); ++number) {
        const auto height = [&](int corner) {
            return triangulation.engine.points.Record(triangulation.Triangle(number).vertices[corner]).position.z;
        };
        const auto [lowest, highest] = std::minmax({height(0), height(1), height(2)});
        // The binary search needs ascending levels. The tolerance matches that of side(), so a
        // corner counted as on the level also puts its triangle in the bucket. Heights 9, 10 and
        // 12 with levels 8, 10, 12, 14 go under 10 and 12.
        for (auto level = std::ranges::lower_bound(levels, lowest - kOnLevel);
             level != levels.end() && *level <= highest + kOnLevel; ++level) {
            // Counts over all levels together and before adding, which bounds the memory that the
            // buckets take.
            if (++total > kMostCrossings)
                throwTooDense();
            buckets[level - levels.begin()].push_back(number);
        }
    }
    return buckets;
}

} // namespace

std::vector<double> IsolineLevels(double lowest, double highest, double step)
{
    // Truncation goes towards zero: with step 5, a lowest height of 12.3 starts at 10, and -7
    // starts at -5. A level outside the terrain's heights just gets an empty bucket.
    const double first = std::trunc(lowest / step) * step;
    // From 12.3 to 27.9 with step 5: (25 - 10) / 5 + 1 = 4 levels, namely 10, 15, 20 and 25.
    const double count = std::trunc((std::trunc(highest / step) * step - first) / step) + 1;
    // Written as a negation so that a count that is not a number, as a step of 0 gives, is refused
    // too.
    if (!(count <= kMostLevels))
        throwTooDense();
    std::vector<double> levels;
    // Ends by the count and not by the height, since the rounding of repeated additions could
    // otherwise add or lose the last level.
    for (double level = first; double(levels.size()) < count; level += step)
        levels.push_back(level);
    return levels;
}

// The levels must ascend without repeats: a repeated one would find its triangles already visited
// and give no lines. onLevel may be empty; otherwise it gets the index of each level before that
// level is traced, and an exception from it drops the lines found so far.
std::vector<IsolineRecord> TraceIsolines(const Triangulation& triangulation, const std::vector<double>& levels,
                                         const std::function<void(int)>& onLevel)
{
    const std::vector<std::vector<int>> buckets = trianglesByLevel(triangulation, levels);
    Tracer tracer(triangulation);
    std::vector<IsolineRecord> lines;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (onLevel)
            onLevel(int(i));
        tracer.trace(levels[i], buckets[i], lines);
    }
    return lines;
}
