/*
 * Checks that traceArea, given loose segments and a seed point, returns the smallest closed region
 * around the seed with the islands inside it. The helpers build unconnected sides that operator+
 * joins into one list, so the tracer has to find the loops itself. Outlines are expected with
 * positive signed area and islands with negative. A second group of cases counts vertices: walls
 * that meet a side must not leave extra vertices in the outline. The last test covers seeds for
 * which no region exists.
 */
#include "drawing/modeler/area/AreaTrace.h"

#include <gtest/gtest.h>

namespace {

using Segments = std::vector<OdGeSegment2d>;

Segments square(double x, double y, double size)
{
    // The sides run anticlockwise but are separate segments. Nothing beyond equal end points ties
    // them together.
    const OdGePoint2d a{x, y}, b{x + size, y}, c{x + size, y + size}, d{x, y + size};
    return {{a, b}, {b, c}, {c, d}, {d, a}};
}

/// As two halves, as a full circle is flattened.
Segments circle(const OdGePoint2d& centre, double radius)
{
    // Both halves have bulge 1: the first passes below the centre from left to right, the second
    // returns above it.
    const OdGePoint2d left = centre - OdGeVector2d{radius, 0}, right = centre + OdGeVector2d{radius, 0};
    return {{left, right, 1}, {right, left, 1}};
}

// Takes the first list by value, so the operands, such as the room shared by many cases, stay
// unchanged.
Segments operator+(Segments first, const Segments& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Keeps the sign, so a clockwise island counts as negative.
double islandArea(const TracedArea& traced)
{
    double area = 0;
    for (const OdGePolyline2d& island : traced.islands)
        area += island.signedArea();
    return area;
}

} // namespace

TEST(AreaTrace, FindsTheSmallestClosedRegionAndItsIslands)
{
    // Lines that run past the corners, a dangling stroke, and a line across the right half.
    const Segments crossed = {{{-10, 0}, {110, 0}}, {{100, -10}, {100, 110}}, {{110, 100}, {-10, 100}},
                              {{0, 110}, {0, -10}}, {{20, 20}, {30, 30}},     {{60, 0}, {60, 100}}};
    // The field islands is the signed area of the islands together, and islandCount is how many
    // the outline holds directly.
    struct Case {
        const char* name;
        Segments segments;
        OdGePoint2d seed;
        double area;
        double islands;
        size_t islandCount;
    };
    // The line at x = 60 divides the crossed square into 6000 and 4000, and the loose stroke in
    // the left part is no island. Of the nested squares the one of 50 x 50 is reported, and the
    // one inside it is not.
    const Case cases[] = {
        {"a square of four lines with a disc inside",
         square(0, 0, 100) + circle({50, 50}, 10),
         {5, 5},
         10000,
         -kPi * 100,
         1},
        {"inside the disc", square(0, 0, 100) + circle({50, 50}, 10), {50, 52}, kPi * 100, 0, 0},
        {"crossing lines and a stroke", crossed, {10, 50}, 6000, 0, 0},
        {"the other side of the cut", crossed, {80, 50}, 4000, 0, 0},
        {"an island within an island is found from inside",
         square(0, 0, 100) + square(10, 10, 50) + square(20, 20, 10),
         {5, 5},
         10000,
         -2500,
         1},
        {"far from the origin",
         square(5e9, 5e9, 100) + circle({5e9 + 50, 5e9 + 50}, 10),
         {5e9 + 5, 5e9 + 5},
         10000,
         -kPi * 100,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto traced = traceArea(c.segments, c.seed);
        // Stops here if nothing was found, since the lines below dereference the result.
        ASSERT_TRUE(traced);
        EXPECT_TRUE(traced->outline.closed);
        EXPECT_NEAR(traced->outline.signedArea(), c.area, 1e-6 * c.area);
        EXPECT_EQ(traced->islands.size(), c.islandCount);
        // The tolerance comes from the outline's area because the islands' area can be zero or
        // negative, which would leave no usable tolerance.
        EXPECT_NEAR(islandArea(*traced), c.islands, 1e-6 * c.area);
    }
    EXPECT_EQ(traceArea(crossed, {5, 5})->outline.vertices.size(), 4) << "one vertex a corner";
}

TEST(AreaTrace, KeepsEveryCornerWhereOtherCurvesMeetTheOutline)
{
    // Rooms of 100 by 100, picked at 30,30, whose walls other walls meet from outside and from inside.
    const Segments room = square(0, 0, 100);
    // Joins the corners in order and the last back to the first. The bulge goes to the first side,
    // recognised by the list still being empty.
    const auto outline = [](std::initializer_list<OdGePoint2d> corners, double firstBulge = 0) {
        Segments sides;
        for (auto at = corners.begin(); at != corners.end(); ++at)
            sides.push_back(
                {*at, at + 1 == corners.end() ? *corners.begin() : *(at + 1), sides.empty() ? firstBulge : 0});
        return sides;
    };
    // The right-hand wall is a half circle of radius 50, which adds pi * 2500 / 2 to the room. It
    // remains one side with its bulge, so the count is still 4.
    const Segments roundRoom = outline({{100, 0}, {100, 100}, {0, 100}, {0, 0}}, 1);
    // The missing quarter leaves 7500, and the inner corner at 50,50 makes six vertices.
    const Segments lRoom = outline({{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}});
    struct Case {
        const char* name;
        Segments segments;
        double area;
        size_t vertexCount;
    };
    // Areas shrink where walls really divide the room: a wall at y = 50 leaves the lower 5000, and
    // two walls leave the quarter of 2500 around 30,30. Elsewhere a wall ends on a side or inside
    // the room and changes neither area nor count. In the last case 50,0 is an end point of the
    // input but lies in the middle of a straight side, so it must not appear among the four
    // corners.
    const Case cases[] = {
        {"walls meeting two sides from outside", room + Segments{{{100, 50}, {200, 50}}, {{50, 100}, {50, 180}}}, 10000,
         4},
        {"a wall meeting a side from inside", room + Segments{{{100, 50}, {40, 50}}}, 10000, 4},
        {"a wall across the room", room + Segments{{{0, 50}, {100, 50}}}, 5000, 4},
        {"a wall crossing a side", room + Segments{{{50, -50}, {50, 20}}}, 10000, 4},
        {"sides running on past a corner, and a wall from it",
         room + Segments{{{100, 0}, {200, 0}}, {{100, 100}, {200, 200}}, {{0, 100}, {0, 150}}}, 10000, 4},
        {"sides of overlapping pieces",
         outline({{0, 0}, {60, 0}, {100, 0}, {100, 100}, {0, 100}}) +
             Segments{{{40, 0}, {100, 0}}, {{20, 100}, {80, 100}}},
         10000, 4},
        {"several walls on one side",
         room + Segments{{{25, 0}, {25, -50}}, {{50, 0}, {50, -50}}, {{75, 0}, {75, -50}}, {{100, 20}, {150, 20}}},
         10000, 4},
        {"walls meeting an arc from outside and inside",
         roundRoom + Segments{{{150, 50}, {250, 50}}, {{150, 50}, {120, 50}}, {{100, 100}, {100, 150}}},
         10000 + kPi * 2500 / 2, 4},
        {"rooms within the room", room + Segments{{{50, 0}, {50, 100}}, {{0, 50}, {50, 50}}}, 2500, 4},
        {"an L, walls meeting it and its inner corner",
         lRoom + Segments{{{100, 25}, {150, 25}}, {{25, 100}, {25, 150}}, {{50, 50}, {80, 80}}, {{50, 70}, {90, 70}}},
         7500, 6},
        {"the walk starting amid a side",
         outline({{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}) + Segments{{{50, 0}, {50, -20}}}, 10000, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto traced = traceArea(c.segments, {30, 30});
        ASSERT_TRUE(traced);
        EXPECT_NEAR(traced->outline.signedArea(), c.area, 1e-9 * c.area);
        EXPECT_EQ(traced->outline.vertices.size(), c.vertexCount);
    }
}

TEST(AreaTrace, FindsNothingOutsideOrInAnOpenShape)
{
    // The left side is missing, so the seed is surrounded on three sides and no loop closes.
    const Segments open = {{{0, 0}, {100, 0}}, {{100, 0}, {100, 100}}, {{100, 100}, {0, 100}}};
    EXPECT_FALSE(traceArea(square(0, 0, 100), {150, 50}));
    EXPECT_FALSE(traceArea(open, {50, 50}));
    EXPECT_FALSE(traceArea({}, {0, 0}));
}
