// Where a layout puts its modules, on plain outlines in the layout's frame.
#include "solar/layout/ModuleGrid.h"
#include "drawing/database/runtime/OdError.h"

#include <gmock/gmock.h>

namespace {

OdGePoint2dArray box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

/// The catalogue's first type, as a fresh set of settings has it.
ModuleGrid m410()
{
    ModuleGrid grid;
    grid.longueur = 1903;
    grid.largeur = 1134;
    grid.gapX = 20;
    grid.gapY = 20;
    return grid;
}

/// A roof of 20 by 10 m with the default margin of 5 mm, seen from the margin's first point.
RoofShape twentyByTen()
{
    return {box(-5, -5, 19995, 9995), {PlaneArea::withTolerance(box(0, 0, 19990, 9990))}, {}};
}

OdError refusal(const ModuleGrid& grid, const RoofShape& roof)
{
    try {
        layOutModules(grid, roof);
    } catch (const OdError& error) {
        return error;
    }
    return OdError(eOk);
}

} // namespace

TEST(ModuleGrid, FillsTheMarginRowByRowFromTheTop)
{
    const OdGePoint2dArray corners = layOutModules(m410(), twentyByTen());
    ASSERT_EQ(corners.size(), 85u);
    for (int i = 0; i < 85; ++i) {
        const int row = 4 - i / 17;
        const int column = i % 17;
        EXPECT_NEAR(corners[i].x, 1154 * column, 1e-6) << i;
        EXPECT_NEAR(corners[i].y, 1923 * row, 1e-6) << i;
    }
}

TEST(ModuleGrid, TheLimitCountsOnlyModulesThatStay)
{
    ModuleGrid grid = m410();
    grid.moduleMax = 100;
    bool isCutByLimit = false;
    EXPECT_EQ(layOutModules(grid, twentyByTen(), &isCutByLimit).size(), 85u);
    EXPECT_FALSE(isCutByLimit);

    // One row of 173 along a roof of 200 m: the first 100 from the base point, and the limit says it stopped them.
    const OdGePoint2dArray corners = layOutModules(grid, {box(0, 0, 200000, 2000), {}, {}}, &isCutByLimit);
    ASSERT_EQ(corners.size(), 100u);
    EXPECT_TRUE(isCutByLimit);
    EXPECT_NEAR(corners.front().x, 0, 1e-6);
    EXPECT_NEAR(corners.back().x, 99 * 1154, 1e-6);

    // A roof with room for just as many as the limit was not cut by it.
    grid.moduleMax = 85;
    isCutByLimit = false;
    EXPECT_EQ(layOutModules(grid, twentyByTen(), &isCutByLimit).size(), 85u);
    EXPECT_FALSE(isCutByLimit);

    grid.moduleMax = 0;
    EXPECT_EQ(layOutModules(grid, {box(0, 0, 200000, 2000), {}, {}}, &isCutByLimit).size(), 173u);
    EXPECT_FALSE(isCutByLimit);
}

TEST(ModuleGrid, EveryModuleLiesInsideOneMargin)
{
    // The margin of a roof that it splits in two: the band along the edge and the gap between them stay empty.
    const RoofShape roof{
        box(0, 0, 20000, 4000),
        {PlaneArea::withTolerance(box(500, 0, 9000, 4000)), PlaneArea::withTolerance(box(11000, 0, 19500, 4000))},
        {}};
    const OdGePoint2dArray corners = layOutModules(m410(), roof);
    ASSERT_FALSE(corners.empty());
    bool inFirst = false;
    bool inSecond = false;
    for (const OdGePoint2d& corner : corners) {
        const double end = corner.x + 1134;
        inFirst |= corner.x >= 499 && end <= 9001;
        inSecond |= corner.x >= 10999 && end <= 19501;
        EXPECT_TRUE((corner.x >= 499 && end <= 9001) || (corner.x >= 10999 && end <= 19501)) << corner.x;
    }
    EXPECT_TRUE(inFirst && inSecond);
}

TEST(ModuleGrid, SafetyZonesTakeTheModulesThatTheyTouch)
{
    RoofShape roof = twentyByTen();
    // Inside one module, on the edge of another, and in the gap between four.
    roof.safetyZones = {PlaneArea({box(100, 100, 200, 200)}), PlaneArea({box(2288, 3000, 2300, 3100)}),
                        PlaneArea({box(3448, 5755, 3456, 5763)})};
    const OdGePoint2dArray corners = layOutModules(m410(), roof);
    EXPECT_EQ(corners.size(), 83u);
    const auto has = [&](double x, double y) {
        return std::ranges::any_of(corners, [&](const OdGePoint2d& c) { return c.isEqualTo({x, y}); });
    };
    EXPECT_FALSE(has(0, 0));
    EXPECT_FALSE(has(1154, 1923));
    EXPECT_TRUE(has(2308, 1923));
    EXPECT_TRUE(has(2308, 3846));
    EXPECT_TRUE(has(3462, 5769));
}

TEST(ModuleGrid, LandscapeAndTiltChangeThePitch)
{
    ModuleGrid grid = m410();
    grid.isPortrait = false;
    grid.tiltDegrees = 60;
    EXPECT_NEAR(grid.pitch().x, 1903 + 20, 1e-9);
    EXPECT_NEAR(grid.pitch().y, 1134 * 0.5 + 20, 1e-3);
    const OdGePoint2dArray corners = layOutModules(grid, twentyByTen());
    // 10 columns of 1923 and 17 rows of 587.
    EXPECT_EQ(corners.size(), 170u);
}

TEST(ModuleGrid, IslandsLeaveWalkways)
{
    ModuleGrid grid = m410();
    grid.islands = ModuleGrid::Islands{5000, 100000, 1000};
    const OdGePoint2dArray corners = layOutModules(grid, {box(0, 0, 30000, 1923), {}, {}});
    std::vector<double> xs;
    for (const OdGePoint2d& corner : corners)
        xs.push_back(corner.x);
    // An island ends with the column that overruns it, and the first counts from three columns before the roof.
    ASSERT_GE(xs.size(), 8u);
    EXPECT_NEAR(xs[1], 1154, 1e-6);
    EXPECT_NEAR(xs[2], 2 * 1154 + 1000, 1e-6);
    EXPECT_NEAR(xs[6], 6 * 1154 + 1000, 1e-6);
    EXPECT_NEAR(xs[7], 7 * 1154 + 2000, 1e-6);
}

TEST(ModuleGrid, RefusesSettingsThatGiveNoGrid)
{
    struct Case {
        const char* what;
        void (*change)(ModuleGrid&);
    };
    const Case cases[] = {
        {"no length", [](ModuleGrid& g) { g.longueur = 0; }},
        {"a negative width", [](ModuleGrid& g) { g.largeur = -1134; }},
        {"a gap that eats the pitch", [](ModuleGrid& g) { g.gapX = -1134; }},
        {"islands of no size",
         [](ModuleGrid& g) {
             g.islands = ModuleGrid::Islands{0, 30000, 1000};
         }},
        {"a tilt of 90°", [](ModuleGrid& g) { g.tiltDegrees = 90; }},
        {"a tilt beyond", [](ModuleGrid& g) { g.tiltDegrees = -120; }},
    };
    for (const Case& refused : cases) {
        ModuleGrid grid = m410();
        refused.change(grid);
        const OdError error = refusal(grid, twentyByTen());
        EXPECT_EQ(error.code(), eInvalidInput) << refused.what;
        EXPECT_FALSE(error.description().isEmpty()) << refused.what;
    }

    ModuleGrid tiny = m410();
    tiny.longueur = tiny.largeur = 1;
    tiny.gapX = tiny.gapY = 0;
    EXPECT_EQ(refusal(tiny, {box(0, 0, 1e7, 1e7), {}, {}}).code(), eInvalidInput) << "a grid too large";
}

TEST(ModuleGrid, ACentredGridHasACellOnTheMiddleOfTheContour)
{
    ModuleGrid grid = m410();
    grid.isCentre = true;
    const OdGePoint2dArray corners = layOutModules(grid, {box(2000, 3000, 12000, 13000), {}, {}});
    const OdGePoint2d cell = OdGePoint2d{7000, 8000} - grid.pitch() / 2;
    EXPECT_TRUE(std::ranges::any_of(corners, [&](const OdGePoint2d& corner) { return corner.isEqualTo(cell); }));
    // As many columns on either side of it.
    const auto [left, right] = std::ranges::minmax(corners, {}, [](const OdGePoint2d& corner) { return corner.x; });
    EXPECT_NEAR(cell.x - left.x, right.x - cell.x, 1e-6);
}
