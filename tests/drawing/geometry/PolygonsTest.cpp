/*
 * Checks triangulation, filling and clipping of polygons by comparing areas. Each set of contours
 * goes through two routes: triangulatedArea takes the first contour as the outline and the rest as
 * holes, while filledArea leaves inside and outside to a fill rule. The areas must agree with a
 * value worked out by hand or with the outline's area less its holes. Clipping is checked on a
 * cup-shaped polygon whose slot splits a segment in two.
 */
#include "drawing/geometry/polygons/AreaFill.h"
#include "drawing/geometry/polygons/Polygon.h"
#include "drawing/geometry/polygons/Triangulation.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using Contours = std::vector<OdGePoint2dArray>;

OdGePoint2dArray square(double x, double y, double side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

double filledArea(const Contours& contours, FillRule rule = FillRule::kEvenOdd)
{
    // The corners come three to a triangle. The areas are summed with their sign, so a triangle
    // wound the other way would lower the total.
    const OdGePoint2dArray corners = fillTriangles(contours, rule);
    double area = 0;
    for (size_t i = 0; i < corners.size(); i += 3)
        area += polygonArea(std::span(corners).subspan(i, 3));
    return area;
}

double triangulatedArea(const Contours& contours)
{
    OdGePoint2dArray points;
    // Holds the index of the first point of each later contour: an outline of 4 points and two
    // square holes give 4 and 8.
    std::vector<int> holeStarts;
    for (const OdGePoint2dArray& contour : contours) {
        if (!points.empty())
            holeStarts.push_back(int(points.size()));
        points.insert(points.end(), contour.begin(), contour.end());
    }
    // Winding does not matter here because of the absolute value, but overlapping triangles would
    // make the sum too large.
    double area = 0;
    for (const auto& [a, b, c] : triangulatePolygon(points, holeStarts))
        area += std::abs(polygonArea(std::array{points[a], points[b], points[c]}));
    return area;
}

} // namespace

TEST(Polygons, TrianglesCoverDirtyOutlinesExactly)
{
    // A square of 441 less 100 unit holes leaves 341. The holes stand in rows and columns, so many
    // corners share an x or a y.
    Contours sieve{square(0, 0, 21)};
    for (int hole = 0; hole < 100; ++hole)
        sieve.push_back(square(1 + 2 * (hole % 10), 1 + 2 * (hole / 10), 1));
    // The spike to 9,9 and back encloses nothing, so 16 remains. The triangular hole touches the
    // outline at 4,2 and takes 2 from 16.
    const struct {
        const char* name;
        Contours contours;
        double area;
    } cases[] = {
        {"repeats and a spike", {{{0, 0}, {0, 0}, {2, 0}, {4, 0}, {4, 4}, {9, 9}, {4, 4}, {0, 4}, {0, 0}}}, 16},
        {"clockwise", {{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}}, 3},
        {"holes in line", sieve, 341},
        {"holes that touch", {square(0, 0, 4), square(1, 1, 1), square(2, 2, 1)}, 14},
        {"a hole on the outline", {square(0, 0, 4), {{4, 2}, {2, 3}, {2, 1}}}, 14},
        {"far away", {square(5e9, 5e9, 4), square(5e9 + 1, 5e9 + 1, 1)}, 15},
        {"flat", {{{0, 0}, {1, 1}, {2, 2}}}, 0},
        {"empty", {{}}, 0}};
    for (const auto& [name, contours, area] : cases) {
        EXPECT_NEAR(triangulatedArea(contours), area, 1e-9) << name;
        EXPECT_NEAR(filledArea(contours), area, 1e-9) << name;
    }
}

TEST(Polygons, RandomStarsWithHolesKeepTheirArea)
{
    std::mt19937 random(7);
    // Corners follow one another at 15 degree steps around the centre, so a star winds
    // anticlockwise and never crosses itself.
    const auto star = [&](const OdGePoint2d& center, double least, double most) {
        OdGePoint2dArray corners;
        for (int i = 0; i < 24; ++i)
            corners.push_back(center + OdGeVector2d::fromAngle(i * kTwoPi / 24) *
                                           std::uniform_real_distribution(least, most)(random));
        return corners;
    };
    for (int round = 0; round < 100; ++round) {
        Contours contours{star({}, 10, 30)};
        double area = polygonArea(contours.front());
        // The holes stay apart and inside: their centres are at least 6 apart with reaches of at
        // most 2.9, and they extend to about 7.2 from the origin, where the outline stays beyond
        // 9.9.
        for (const OdGePoint2d& center : square(-3, -3, 6))
            area -= polygonArea(contours.emplace_back(star(center, 0.3, 2.9)));
        ASSERT_NEAR(triangulatedArea(contours), area, 1e-8);
        ASSERT_NEAR(filledArea(contours), area, 1e-8);
    }
}

TEST(Polygons, CrossingContoursFollowTheFillRule)
{
    // The bow tie's two loops of area 1 wind opposite ways, yet both are filled. The squares below
    // overlap by 1: even-odd leaves that out twice, 4 + 4 - 2, and non-zero counts it once, 4 + 4
    // - 1.
    EXPECT_NEAR(filledArea({{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}), 2, 1e-9);
    EXPECT_NEAR(filledArea({square(0, 0, 2), square(1, 1, 2)}), 6, 1e-9);
    EXPECT_NEAR(filledArea({square(0, 0, 2), square(1, 1, 2)}, FillRule::kNonZero), 7, 1e-9);
}

TEST(Polygons, ClipSegmentsAndPolygons)
{
    const OdGePoint2dArray cup{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The point is level with the floor of the slot at y = 1, so a ray along x would run through
    // two corners.
    EXPECT_TRUE(polygonContains(cup, {0.5, 1}));
    EXPECT_FALSE(polygonContains(cup, {1.5, 2}));
    // The segment is 4 long and starts at x = 0.5. It leaves the left arm at x = 1, which is 0.5 /
    // 4 = 0.125, and enters the right one at x = 2, which is 1.5 / 4 = 0.375.
    const std::vector<OdGeInterval> inside = clipSegment({0.5, 2}, {4.5, 2}, cup);
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_DOUBLE_EQ(inside[0].upper, 0.125);
    EXPECT_DOUBLE_EQ(inside[1].lower, 0.375);
    // Both ranges overlap the box, but where the segment reaches x = 0 it is already at y = 3.67,
    // above the top at 3.
    EXPECT_FALSE(clipSegment({-2, 1}, {1, 5}, extentsOf(cup)));
    const OdGePoint3dArray triangle{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
    // The square cuts two corners of 0.5 each from the triangle of 8.
    EXPECT_NEAR(polygonAreaVector(clipPolygon(triangle, square(0, 0, 3))).z, 7, 1e-12);
}
