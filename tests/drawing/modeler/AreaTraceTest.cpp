#include "drawing/modeler/area/AreaTrace.h"

#include <gtest/gtest.h>

namespace {

using Segments = std::vector<OdGeSegment2d>;

Segments square(double x, double y, double size)
{
    const OdGePoint2d a{x, y}, b{x + size, y}, c{x + size, y + size}, d{x, y + size};
    return {{a, b}, {b, c}, {c, d}, {d, a}};
}

/// As two halves, as a full circle is flattened.
Segments circle(const OdGePoint2d& centre, double radius)
{
    const OdGePoint2d left = centre - OdGeVector2d{radius, 0}, right = centre + OdGeVector2d{radius, 0};
    return {{left, right, 1}, {right, left, 1}};
}

Segments operator+(Segments first, const Segments& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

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
    struct Case {
        const char* name;
        Segments segments;
        OdGePoint2d seed;
        double area;
        double islands;
        size_t islandCount;
    };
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
        ASSERT_TRUE(traced);
        EXPECT_TRUE(traced->outline.closed);
        EXPECT_NEAR(traced->outline.signedArea(), c.area, 1e-6 * c.area);
        EXPECT_EQ(traced->islands.size(), c.islandCount);
        EXPECT_NEAR(islandArea(*traced), c.islands, 1e-6 * c.area);
    }
    EXPECT_EQ(traceArea(crossed, {5, 5})->outline.vertices.size(), 4) << "one vertex a corner";
}

TEST(AreaTrace, FindsNothingOutsideOrInAnOpenShape)
{
    const Segments open = {{{0, 0}, {100, 0}}, {{100, 0}, {100, 100}}, {{100, 100}, {0, 100}}};
    EXPECT_FALSE(traceArea(square(0, 0, 100), {150, 50}));
    EXPECT_FALSE(traceArea(open, {50, 50}));
    EXPECT_FALSE(traceArea({}, {0, 0}));
}
