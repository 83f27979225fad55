/*
 * Tests the triangulation, the codification that says which points take part, and the tracing of
 * contour lines, all without a drawing. The triangulation is held against CGAL's, against the rule
 * that no point lies inside a triangle's circle, and against areas known beforehand. Where four
 * points share a circle, separate tests fix which diagonal is kept. Contour lines are checked by
 * number, closure and length on simple shapes, then on rough heights where levels run through the
 * vertices. Random generators have fixed seeds, so a failure can be repeated.
 */
#include "terrain/engine/Isolines.h"
#include "terrain/engine/Ressources.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <gmock/gmock.h>

#include <random>
#include <set>

namespace {

// Sorts before triangulating, so vertices are slots in the order of X, then Y, and no longer
// places in `points`. The result of `Triangulate` is dropped because some tests expect no
// triangles; they read `triangleCount` instead.
Triangulation triangulated(const OdGePoint3dArray& points)
{
    Triangulation terrain;
    terrain.engine.points = PointStore::fromPoints(points, Ressources::parse("[POINTS>]\n[1>]\n[INTEGRE] O\n"));
    terrain.engine.points.Sort();
    terrain.engine.points.RemoveDuplicates();
    terrain.Triangulate();
    return terrain;
}

// Calls `place` column by column: with a side of 3, the sixth point is place(1, 2). A callback may
// ignore its arguments and use this as a plain repeat.
OdGePoint3dArray grid(int side, const std::function<OdGePoint3d(double, double)>& place)
{
    OdGePoint3dArray points;
    for (int i = 0; i < side * side; ++i)
        points.push_back(place(i / side, i % side));
    return points;
}

/// Checks that the triangles turn left, are each other's neighbours and use every point. Returns their area.
double checkedArea(const Triangulation& terrain)
{
    const PointStore& store = terrain.engine.points;
    double area = 0;
    // Triangles are numbered from 1, which leaves 0 to mean no neighbour.
    for (int number = 1; number <= terrain.triangleCount(); ++number) {
        const TriangleRecord& triangle = terrain.Triangle(number);
        const auto corner = [&](int i) { return store.Record(triangle.vertices[i]).position.convert2d(); };
        // The cross product of two sides in a row is twice the signed area, positive on a left
        // turn. Flat triangles of area 0 are let through.
        const double doubled = (corner(1) - corner(0)).crossProduct(corner(2) - corner(1));
        EXPECT_GE(doubled, 0);
        area += doubled / 2;
        // Neighbours must name each other, and just once: if 5 lists 8, then 8 lists 5.
        for (int other : triangle.neighbours)
            EXPECT_TRUE(other == 0 || std::ranges::count(terrain.Triangle(other).neighbours, number) == 1);
    }
    EXPECT_EQ(std::ranges::count(store.records, 0, &PointRecord::link), 0);
    return area;
}

// Starting from the second point, a line of no or one point adds nothing.
double lengthOf(const std::vector<IsolineRecord>& lines)
{
    double length = 0;
    for (const IsolineRecord& line : lines) {
        for (std::size_t i = 1; i < line.points.size(); ++i)
            length += line.points[i - 1].distanceTo(line.points[i]);
    }
    return length;
}

using Triangles = std::set<std::array<int, 3>>;

/// By the points' numbers, each triangle's ascending.
Triangles delaunayOf(const OdGePoint3dArray& points)
{
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    using Structure = CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>>;
    // Numbers are places in the input, counted from 1, to match the numbers of the point records.
    std::vector<std::pair<Kernel::Point_2, int>> numbered;
    for (const OdGePoint3d& point : points)
        numbered.emplace_back(Kernel::Point_2(point.x, point.y), int(numbered.size()) + 1);
    CGAL::Delaunay_triangulation_2<Kernel, Structure> delaunay(numbered.begin(), numbered.end());
    Triangles triangles;
    // Finite faces leave out those that CGAL joins to its infinite vertex around the border.
    for (const auto face : delaunay.finite_face_handles()) {
        std::array corners = {face->vertex(0)->info(), face->vertex(1)->info(), face->vertex(2)->info()};
        std::ranges::sort(corners);
        triangles.insert(corners);
    }
    return triangles;
}

// Goes from slots back to the points' own numbers, since slots follow the sorted order and CGAL's
// result follows the input.
Triangles trianglesOf(const Triangulation& terrain)
{
    Triangles triangles;
    for (const TriangleRecord& triangle : terrain.triangles) {
        std::array<int, 3> corners{};
        std::ranges::transform(triangle.vertices, corners.begin(),
                               [&](int slot) { return terrain.engine.points.Record(slot).number; });
        std::ranges::sort(corners);
        triangles.insert(corners);
    }
    return triangles;
}

} // namespace

TEST(Triangulation, OnRandomPointsIsTheDelaunayTriangulation)
{
    std::mt19937 random(4);
    std::uniform_real_distribution unit(0.0, 1.0);
    std::normal_distribution spread(0.0, 1.0);
    const std::function<OdGePoint3d()> places[] = {
        [&] {
            // Braces fix the order in which the random numbers are drawn. Between parentheses it
            // would be left to the compiler, and the points with it.
            return OdGePoint3d{1000 * unit(random), 1000 * unit(random), unit(random)};
        },
        [&] {
            // Coordinates in the millions leave fewer digits for the differences between points.
            return OdGePoint3d{650'000 + 300 * unit(random), 6'500'000 + 300 * unit(random)};
        },
        // Clusters, and a long thin strip.
        [&] {
            // X gathers within a few units of 0, 100 and so on up to 500, while Y spreads over
            // hundreds.
            return OdGePoint3d{std::round(5 * unit(random)) * 100 + spread(random), 100 * spread(random)};
        },
        [&] {
            return OdGePoint3d{10'000 * unit(random), unit(random)};
        },
    };
    for (const auto& place : places) {
        for (const int count : {4, 50, 3000}) {
            OdGePoint3dArray points;
            for (int i = 0; i < count; ++i)
                points.push_back(place());
            const Triangulation terrain = triangulated(points);
            // CGAL gets the full input, so the comparison holds only if no point was removed as a
            // duplicate.
            ASSERT_EQ(terrain.engine.points.count(), count);
            EXPECT_EQ(trianglesOf(terrain), delaunayOf(points)) << count << " points from " << points[0].x;
        }
    }
}

TEST(Triangulation, OnATieTheOlderDiagonalStays)
{
    // Slots are 1 (0, 0), 2 (0, 1), 3 (1, 0) and 4 (1, 1). The kept diagonal joins 2 and 3.
    const Triangulation square = triangulated({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    ASSERT_EQ(square.triangleCount(), 2);
    EXPECT_THAT(square.Triangle(1).vertices, testing::ElementsAre(1, 3, 2));
    // Neighbour i lies across the side opposite vertex i: triangle 2 is opposite point 1, over the
    // side from 3 to 2.
    EXPECT_THAT(square.Triangle(1).neighbours, testing::ElementsAre(2, 0, 0));
    EXPECT_THAT(square.Triangle(2).vertices, testing::ElementsAre(2, 3, 4));
}

// Of four points on one circle, the diagonal kept is the one that does not touch the last of them by X, then Y: the
// one that a sweep from left to right draws first and never swaps.
TEST(Triangulation, OnEveryTieTheDiagonalAvoidsTheLastPoint)
{
    // These origins and spacings are exact in binary, so the corners of each square lie on one
    // circle without rounding.
    for (const auto& [origin, spacing] :
         {std::pair(OdGePoint2d{0, 0}, 1.0), std::pair(OdGePoint2d{650'000, 6'500'000}, 10.0),
          std::pair(OdGePoint2d{-12.25, 3.5}, 0.5)}) {
        const Triangulation terrain = triangulated(grid(30, [&](double i, double j) {
            return OdGePoint3d{origin.x + spacing * i, origin.y + spacing * j, i * j};
        }));
        // 29 by 29 squares between 30 by 30 points, two triangles each.
        ASSERT_EQ(terrain.triangleCount(), 2 * 29 * 29);
        // The diagonal of each square runs from its lower right corner up to its upper left one.
        for (const TriangleRecord& triangle : terrain.triangles) {
            const auto corner = [&](int i) { return terrain.engine.points.Record(triangle.vertices[i]).position; };
            const OdGeVector3d a = corner(1) - corner(0);
            const OdGeVector3d b = corner(2) - corner(0);
            // Twice the area of half a square, so no triangle reaches over more than one square's
            // worth.
            ASSERT_NEAR(std::abs(a.x * b.y - a.y * b.x), spacing * spacing, 1e-9);
            for (int i = 0; i < 3; ++i) {
                const OdGeVector3d side = corner((i + 1) % 3) - corner(i);
                // Sides along X or Y give 0 and the expected diagonal a negative product.
                ASSERT_FALSE(side.x * side.y > 0) << "a diagonal up to the right";
            }
        }
    }

    // Small whole numbers, so that the circle test is exact: ties everywhere.
    std::mt19937 random(6);
    // There are just 1,600 different places, so 3,000 points are bound to hold duplicates, which
    // `triangulated` removes.
    for (const int count : {30, 300, 3000}) {
        OdGePoint3dArray points;
        for (int i = 0; i < count; ++i)
            points.push_back({double(random() % 40), double(random() % 40), 0});
        const Triangulation terrain = triangulated(points);
        const PointStore& store = terrain.engine.points;
        checkedArea(terrain);
        for (int number = 1; number <= terrain.triangleCount(); ++number) {
            const TriangleRecord& triangle = terrain.Triangle(number);
            for (int i = 0; i < 3; ++i) {
                const int other = triangle.neighbours[i];
                if (other == 0)
                    continue;
                const auto& across = terrain.Triangle(other).vertices;
                // The neighbour shares two corners with this triangle; this is its third.
                const int beyond = *std::ranges::find_if(
                    across, [&](int vertex) { return std::ranges::count(triangle.vertices, vertex) == 0; });
                // Moves `beyond` to the origin and lifts each corner by its squared distance. For
                // a left-turning triangle the determinant is positive when `beyond` lies inside
                // the circle, 0 on it and negative outside. Corners (0, 0), (1, 0), (0, 1) with
                // (1, 1) beyond give 1 + 1 - 2 = 0, a tie. The squared length includes height, so
                // the points here are kept at height 0.
                const auto lifted = [&](int slot) {
                    const OdGeVector3d v = store.Record(slot).position - store.Record(beyond).position;
                    return OdGeVector3d{v.x, v.y, v.lengthSqrd()};
                };
                const double inside =
                    lifted(triangle.vertices[0])
                        .dotProduct(lifted(triangle.vertices[1]).crossProduct(lifted(triangle.vertices[2])));
                ASSERT_LE(inside, 0);
                // Slots follow the order by X, then Y.
                const int last = std::max({triangle.vertices[i], beyond});
                // On a tie the last of the four points must be one of the two that the shared side
                // does not touch. In the unit square that is slot 4, against 2 and 3 on the
                // diagonal.
                if (inside == 0)
                    ASSERT_GT(last, std::max(triangle.vertices[(i + 1) % 3], triangle.vertices[(i + 2) % 3]));
            }
        }
    }
}

TEST(Triangulation, NeedsThreePointsOffOneLine)
{
    EXPECT_EQ(triangulated({}).triangleCount(), 0);
    EXPECT_EQ(triangulated({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}}).triangleCount(), 0);
    // The last two points are 0.005 apart and count as one, which leaves two.
    EXPECT_EQ(triangulated({{0, 0, 0}, {1, 0, 0}, {1.004, 0.003, 0}}).triangleCount(), 0);
    // Three points on one line become a fan once a fourth lies off it.
    EXPECT_EQ(triangulated({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 0, 0}}).triangleCount(), 2);
}

TEST(Triangulation, NoPointLiesInsideATrianglesCircle)
{
    std::mt19937 random(1);
    std::uniform_real_distribution coordinate(0.0, 1000.0);
    const Triangulation terrain = triangulated(grid(25, [&](double, double) {
        return OdGePoint3d{coordinate(random), coordinate(random)};
    }));
    checkedArea(terrain);
    for (const TriangleRecord& triangle : terrain.triangles) {
        // Tries each point against each triangle. A triangle's own corner passes, because its
        // lifted vector is zero and so is the determinant.
        for (const PointRecord& point : terrain.engine.points.records) {
            const auto lifted = [&](int i) {
                const OdGeVector3d v = terrain.engine.points.Record(triangle.vertices[i]).position - point.position;
                return OdGeVector3d{v.x, v.y, v.lengthSqrd()};
            };
            ASSERT_LE(lifted(0).dotProduct(lifted(1).crossProduct(lifted(2))), 0);
        }
    }
}

TEST(Triangulation, CoversSlantedGridsFarFromTheOrigin)
{
    // 9 by 9 squares, two triangles each.
    EXPECT_EQ(triangulated(grid(10, [](double i, double j) { return OdGePoint3d{i, j}; })).triangleCount(), 162);

    std::mt19937 random(2);
    std::uniform_real_distribution unit(0.0, 1.0);
    for (int trial = 0; trial < 2000; ++trial) {
        const OdGePoint2d origin{650'000 + unit(random), 6'500'000 + unit(random)};
        const double spacing = 0.5 + 10 * unit(random);
        // Even trials turn the grid by at most 0.05 radians, so its columns are nearly upright and
        // rounding easily upsets their order; odd ones turn it by up to a quarter.
        const OdGeVector2d step = OdGeVector2d::fromAngle(unit(random) * (trial % 2 ? kHalfPi : 0.05)) * spacing;
        const Triangulation terrain = triangulated(
            grid(12, [&](double i, double j) { return (origin + step * i + step.perpVector() * j).atHeight(); }));
        // 11 by 11 squares: with a spacing of 2 the area is 484. A gap along the border would show
        // as missing area.
        ASSERT_NEAR(checkedArea(terrain), 121 * spacing * spacing, 1e-4) << trial;
    }
}

TEST(Codification, OnlyACapitalOUnderTheCodeIntegrates)
{
    // In turn: line ends, tabs and a longer section name are accepted, as is a code that follows a
    // closed one. A small o does not count, the first entry wins over a later one, and a stray
    // closing mark hides what follows. The last text nests 100,000 sections, where a parser that
    // called itself for each level could run out of stack.
    const std::pair<QByteArray, bool> cases[] = {
        {"note\r\n[POINTS->]\r\n\t[1>]\r\n[INTEGRE] \tO \r\n[<]\r\n[<]\r\n", true},
        {"[LIGNES>]\n[1>]\n[<]\n[<]\n[POINTS>]\n[2>]\n[<]\n[1>]\n[INTEGRE<] O", true},
        {"[POINTS>]\n[1>]\n[INTEGRE] o\n", false},
        {"[POINTS>]\n[1>]\n[INTEGRE] N\n[INTEGRE] O\n", false},
        {"[<]\n[POINTS>]\n[1>]\n[INTEGRE] O\n", false},
        {QByteArray("[A>]\n").repeated(100'000), false},
    };
    // The start of the text is enough to tell the cases apart; the nested one is 500,000 bytes
    // long.
    for (const auto& [text, integrates] : cases)
        EXPECT_EQ(Ressources::parse(text).integratesPoints(1), integrates) << text.left(60).toStdString();
}

TEST(Isolines, AHillGivesOneClosedLineAndASlopeTwoFromOnePoint)
{
    // A cone with its tip at (10, 10) and a slope of 1, so level -7.3 is close to a circle of
    // radius 7.3. The length may differ by 0.3 because the line is made of straight pieces.
    const Triangulation hill = triangulated(grid(21, [](double i, double j) {
        return OdGePoint3d{i, j, -std::hypot(i - 10, j - 10)};
    }));
    const auto ring = TraceIsolines(hill, {-7.3});
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].points.front(), ring[0].points.back());
    EXPECT_NEAR(lengthOf(ring), kTwoPi * 7.3, 0.3);

    const auto halves = TraceIsolines(triangulated(grid(11,
                                                        [](double i, double j) {
                                                            return OdGePoint3d{i, j, i};
                                                        })),
                                      {4.5});
    // The line crosses from border to border. It comes as two lines that start from the same point
    // and together measure the full 10.
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0].points.front(), halves[1].points.front());
    EXPECT_NEAR(lengthOf(halves), 10, 1e-9);
}

TEST(Isolines, VerticesOnTheLevelNeitherBreakNorRepeatTheLine)
{
    const Triangulation pyramid = triangulated(grid(11, [](double i, double j) {
        return OdGePoint3d{i, j, -std::abs(i - 5) - std::abs(j - 5)};
    }));
    // The diamond at level -3 passes exactly through grid points such as (2, 5) and (5, 2).
    const auto ring = TraceIsolines(pyramid, {-3});
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].points.front(), ring[0].points.back());
    // Level 4 runs along triangle sides. Each belongs to two triangles, so tracing both would
    // double the length of 10.
    EXPECT_NEAR(lengthOf(TraceIsolines(triangulated(grid(11,
                                                         [](double i, double j) {
                                                             return OdGePoint3d{i, j, i};
                                                         })),
                                       {4})),
                10, 1e-9);

    // Whole-metre heights, as in elevation grids: plateaus, saddles and ridges everywhere.
    std::mt19937 random(3);
    const Triangulation rough = triangulated(grid(40, [&](double i, double j) {
        return OdGePoint3d{i, j, double(random() % 3)};
    }));
    // Level and midpoint identify a piece of line, so one that is drawn twice fails to insert.
    std::set<std::array<double, 4>> segments;
    for (const IsolineRecord& line : TraceIsolines(rough, {0, 1, 2})) {
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const OdGePoint2d middle = line.points[i - 1].midpointTo(line.points[i]);
            // A piece stays within one triangle, whose longest side is the diagonal of a unit
            // square, about 1.414.
            EXPECT_LE(line.points[i - 1].distanceTo(line.points[i]), 1.42);
            EXPECT_TRUE(segments.insert({line.level, middle.x, middle.y}).second);
        }
    }
    // Makes sure that the loop had something to check.
    EXPECT_GT(segments.size(), 1000u);
}
