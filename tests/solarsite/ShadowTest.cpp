/*
 * Tests the drawing of shadows from its parts up to the finished hatch: the convex hull, the
 * calendar and solar time, the sun's positions through a day, and the hatches in the drawing.
 * ComputeSunPositions turns a SunDay into steps, and DrawDropShadows takes them with a contour and
 * its heights. The contour must already be in the database, because it is passed by its object id.
 */
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "program/ProgramTest.h"
#include "solarsite/shadows/ConvexHull.h"
#include "solarsite/shadows/DropShadows.h"
#include "solarsite/shadows/SunPosition.h"

namespace {

using Points = std::vector<OdGePoint2d>;

TEST(ConvexHull, KeepsTheCornersCounterClockwiseFromTheLowestPoint)
{
    // Two points come back in the order given, even with the lower one second. In the third case
    // {2,1} lies on a straight side and is dropped, while {0,1} stays, because the outline turns
    // there towards {1,0}. Points on one line shrink to their two ends.
    const struct {
        Points points;
        Points hull;
    } cases[] = {
        {{{1, 1}, {0, 0}}, {{1, 1}, {0, 0}}},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        // On a side, and the leftmost of the lowest as the pivot.
        {{{2, 0}, {1, 0}, {2, 2}, {0, 2}, {2, 1}, {0, 1}}, {{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}}},
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {3, 3}}},
    };
    for (const auto& [points, hull] : cases)
        EXPECT_EQ(ConvexHull(points), hull);
}

TEST(SunPosition, DaysAndSolarTimeFollowTheCalendarAndTheLongitude)
{
    EXPECT_EQ(DayOfYear(1, 1, 2023), 1);
    // The arguments are day, month and year: 31 + 28 + 1 = 60.
    EXPECT_EQ(DayOfYear(1, 3, 2023), 60);
    EXPECT_EQ(DayOfYear(1, 3, 2024), 61);
    // 2100 is divisible by 100 but not by 400, so it has no 29 February, unlike 2024.
    EXPECT_EQ(DayOfYear(1, 3, 2100), 60);
    // East of the prime meridian the sun is ahead: 7° E is 28 minutes.
    EXPECT_NEAR(TrueSolarTime(7, 21, 6, 2024, 12, 0) - TrueSolarTime(0, 21, 6, 2024, 12, 0), 28, 1e-9);
}

TEST(SunPosition, StepsOnlyWhileTheSunIsUp)
{
    SunDay day{.latitude = 45, .longitude = 0, .year = 2024, .month = 12, .day = 21};
    day.startHour = 9, day.endHour = 19, day.stepMinutes = 10;
    const std::vector<SunStep> steps = ComputeSunPositions(day);
    // Ten hours in steps of ten minutes would make about 60, so fewer shows that the dark ones are
    // left out.
    EXPECT_GT(steps.size(), 30u);
    EXPECT_LT(steps.size(), 60u); // the sun sets before 17:00 in December
    // With a step of 0 the positions are an hour apart and the end is left out: 9, 10, 11 and 12.
    day.stepMinutes = 0;
    day.endHour = 13;
    EXPECT_EQ(ComputeSunPositions(day).size(), 4u);
    day.startHour = day.endHour;
    EXPECT_TRUE(ComputeSunPositions(day).empty());
}

class DropShadows : public ProgramTest {
protected:
    /// The hatches that a square of 1000 at that corner, 1000 high, casts at noon.
    std::vector<OdSmartPtr<const OdDbHatch>> castAtNoon(const OdGePoint2d& corner)
    {
        // A new drawing for each call, so that the counts of hatches and polylines start from
        // nothing.
        run("new");
        const auto square = OdDbPolyline::createObject();
        square->setDatabaseDefaults(database());
        for (const OdGeVector2d& offset : {OdGeVector2d(0, 0), {1000, 0}, {1000, 1000}, {0, 1000}})
            square->appendVertex(corner + offset);
        square->setClosed(true);
        const OdDbObjectId contour =
            database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(square);
        SunDay day{.latitude = 45, .longitude = 0, .year = 2024, .month = 12, .day = 21};
        // This range gives the single position at 12.
        day.startHour = 12, day.endHour = 13, day.stepMinutes = 0;
        DrawDropShadows(database(), database().getModelSpaceId(), {contour, 0, 1000, ComputeSunPositions(day)});
        return entities<OdDbHatch>();
    }
};

TEST_F(DropShadows, FallNorthAtNoonInWinterAlsoFarFromTheOrigin)
{
    // At the far corner a product of coordinates is about 2.6e18, where neighbouring doubles are
    // 512 apart. An area worked out from such products would miss the tolerance of 50 below.
    for (const OdGePoint2d corner : {OdGePoint2d(0, 0), OdGePoint2d(512'000'000, 5'012'000'000)}) {
        const auto hatches = castAtNoon(corner);
        ASSERT_EQ(hatches.size(), 1u);
        EXPECT_EQ(hatches[0]->layer(), kDropShadowLayer);
        const auto outlines = entities<OdDbPolyline>();
        // In the order of creation, so index 1 is the shadow's outline.
        ASSERT_EQ(outlines.size(), 2u); // the square, and the shadow's outline
        EXPECT_FALSE(outlines[1]->isVisible());
        bool hasTip = false;
        for (int index = 0; index < outlines[1]->numVerts(); ++index) {
            const OdGeVector2d offset = outlines[1]->getPoint2dAt(index) - corner;
            // The square's first corner moved by the shadow. At 45° N the December noon sun stands
            // about 21.56° high, and 1000 / tan(21.56°) is about 2531 to the north.
            hasTip |= std::abs(offset.x + 18.58) < 0.01 && std::abs(offset.y - 2531.54) < 0.01;
        }
        EXPECT_TRUE(hasTip) << corner.x;
        // The square swept along the shadow, less the square.
        EXPECT_NEAR(hatches[0]->getArea(), 1000 * (2531.54 + 18.58), 50);
    }
}

TEST_F(DropShadows, AContourThatBoundsNoAreaIsRefusedWithAReason)
{
    run("new");
    const auto line = OdDbPolyline::createObject();
    line->setDatabaseDefaults(database());
    // Two vertices and no closing: there is no inside to cast a shadow from.
    line->appendVertex({0, 0});
    line->appendVertex({1000, 0});
    const OdDbObjectId contour = database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
    SunDay day{.latitude = 45, .longitude = 0};
    try {
        DrawDropShadows(database(), database().getModelSpaceId(), {contour, 0, 1000, ComputeSunPositions(day)});
        ADD_FAILURE() << "an open line was taken for an obstacle";
    } catch (const OdError& error) {
        // Only the start of the message is compared, so more text may follow it.
        EXPECT_TRUE(error.description().startsWith("Le contour de l'obstacle ne délimite aucune surface"));
    }
    EXPECT_TRUE(entities<OdDbHatch>().empty());
}

TEST_F(DropShadows, AShadowWithAHoleIsOneHatchWithItsInnerLoop)
{
    run("new");
    // From morning to evening in June the shadows go all round the obstacle, which is left as a hole.
    const auto wall = OdDbPolyline::createObject();
    wall->setDatabaseDefaults(database());
    for (const OdGePoint2d& point : {OdGePoint2d(0, 0), {10000, 0}, {10000, 10000}, {0, 10000}})
        wall->appendVertex(point);
    wall->setClosed(true);
    const OdDbObjectId contour = database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(wall);
    SunDay day{.latitude = 45, .longitude = 0, .year = 2024, .month = 6, .day = 21};
    // Early and late on a June day the sun stands north of east and west, so shadows fall to the
    // south too and close the ring.
    day.startHour = 5, day.endHour = 20, day.stepMinutes = 30;
    DrawDropShadows(database(), database().getModelSpaceId(), {contour, 0, 3000, ComputeSunPositions(day)});
    const auto hatches = entities<OdDbHatch>();
    ASSERT_EQ(hatches.size(), 1u);
    EXPECT_EQ(hatches[0]->loops().size(), 2u);
    // The type is a set of flags, so the external one is masked out before the comparison. The
    // outer loop has to come first.
    EXPECT_EQ(hatches[0]->loops()[0].type & HatchLoop::kExternal, HatchLoop::kExternal);
}

} // namespace
