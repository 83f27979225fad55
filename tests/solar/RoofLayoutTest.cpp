// Roofs laid out by the program, as a user draws them: where the modules go, how they are numbered, and what safety
// zones, erasing, a landscape layout and renumbering do to them.
#include "drawing/entities/polylines/OdDb3dPolyline.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "program/ProgramTest.h"
#include "solar/CModuleEntity.h"
#include "solar/SolarLayers.h"
#include "solar/settings/SolarSettings.h"

#include <gmock/gmock.h>

using testing::Contains;

namespace {

// The grid has 17 columns and 5 rows, and 85 modules of 1.903 by 1.134 m cover 183.4 m². The
// doubled backslashes stand for a literal "\n", since the whole box is expected as one printed
// line.
constexpr const char* kRoofReport =
    "box: 85 Modules implantés:\\n Puissance Nominale Total = 0 Kw\\npour une surface de : 183 m²";

class RoofLayout : public ProgramTest {
protected:
    RoofLayout() { run("new"); }

    /// From the first number on.
    std::vector<OdSmartPtr<const CModuleEntity>> modules()
    {
        // Sorted by number, so that index i can be checked against a place in the grid whatever
        // the order in model space.
        auto found = entities<CModuleEntity>();
        std::ranges::sort(found, {}, [](const auto& module) { return module->GetNumero(); });
        return found;
    }

    QStringList drawRoof(const OdGePoint3d& at)
    {
        // The format 'f' writes far coordinates in full: the default one would turn 4980000000
        // into 4.98e+09.
        const auto point = [&](double x, double y) {
            return QString("%1,%2").arg(at.x + x, 0, 'f').arg(at.y + y, 0, 'f');
        };
        return run("type _TSSOLARTOITURERECTANGLE " + point(0, 0) + " " + point(20000, 0) + " " + point(0, 10000));
    }

    /// Each module's first corner from the roof's, in the order of their numbers.
    std::vector<OdGeVector3d> layoutFrom(const OdGePoint3d& roofCorner)
    {
        // Offsets rather than positions, so that layouts of roofs at different places can be
        // compared one to one.
        std::vector<OdGeVector3d> offsets;
        for (const auto& module : modules())
            offsets.push_back(module->GetCorner1() - roofCorner);
        return offsets;
    }

    /// Picks the roof's outline where no other polyline is near.
    static constexpr const char* kPickRoof = "type _ZOOM w 9900,-100 10100,100\nclick 10000,0\ntype";
};

} // namespace

TEST_F(RoofLayout, ARectangularRoofGetsItsGridNumberedFromTheTopInOneUndoStep)
{
    EXPECT_THAT(drawRoof({}), Contains(kRoofReport));
    const auto laid = modules();
    ASSERT_EQ(laid.size(), 85u);
    for (int i = 0; i < 85; ++i) {
        // The pitch is the module plus a gap of 20 mm: 1134 + 20 = 1154 across and 1903 + 20 =
        // 1923 up, from a margin of 5 mm. Number 18, at i = 17, opens the second row from the top,
        // at x = 5 and y = 5 + 3 * 1923 = 5774.
        const OdGePoint3d corner = laid[i]->GetCorner1();
        EXPECT_EQ(laid[i]->GetNumero(), i + 1);
        EXPECT_NEAR(corner.x, 5 + 1154 * (i % 17), 1e-6) << i;
        EXPECT_NEAR(corner.y, 5 + 1923 * (4 - i / 17), 1e-6) << i;
        EXPECT_EQ(laid[i]->GetModuleName(), "M410");
        EXPECT_EQ(laid[i]->layer(), SolarLayers::kModules.name);
    }

    // One undo must take the outline and the modules together, so entities of every kind are
    // counted here.
    run("key Ctrl+Z");
    EXPECT_TRUE(entities().empty());
}

TEST_F(RoofLayout, TheViewAndTheSiteDoNotChangeTheLayout)
{
    drawRoof({});
    const std::vector<OdGeVector3d> inPlan = layoutFrom({});
    ASSERT_EQ(inPlan.size(), 85u);

    // Near 4.98e9 neighbouring doubles lie about 1e-6 apart, so the offsets can only be compared
    // to a looser tolerance, here 1e-3.
    const OdGePoint3d farSite{5e8, 4.98e9, 0};
    run("new\nribbon Affichage > Vue > Isometrique > SW");
    EXPECT_THAT(drawRoof(farSite), Contains(kRoofReport));
    const std::vector<OdGeVector3d> farAway = layoutFrom(farSite);
    ASSERT_EQ(farAway.size(), inPlan.size());
    for (size_t i = 0; i < inPlan.size(); ++i)
        EXPECT_TRUE(farAway[i].isEqualTo(inPlan[i], OdGeTol{.equalPoint = 1e-3})) << i;
}

TEST_F(RoofLayout, SafetyZonesEraseLandscapeAndRenumberingAllWork)
{
    drawRoof({});
    // A box on the roof, whose zone is the outline grown by 150 mm.
    run("type _TSSOLARSECURITERECTANGLE 3000,3000 5000,3000 3000,7000");
    // The automatic layout is erased first, so that the modules found later all come from the
    // dialog.
    run(QString("type _TSSOLARCALEPINAGEERASE\n") + kPickRoof);
    EXPECT_TRUE(entities<CModuleEntity>().empty());

    // Landscape cells of 1923 by 1154 give 10 columns and 8 rows. The zone reaches from 2850 to
    // 5150 in X and from 2850 to 7150 in Y, which touches columns 1 and 2 in rows 2 to 6, counted
    // from 0: 80 - 10 = 70 modules.
    const QStringList printed = run(QString("type _TSSOLARCALEPINAGE\npress Selectionnez le contour\n") + kPickRoof +
                                    "\npress Choisir un point\ntype 5,5\npress Paysage\npress OK");
    EXPECT_FALSE(printed.filter("box: 70 Modules implantés:").isEmpty());
    const auto laid = modules();
    ASSERT_EQ(laid.size(), 70u);
    for (const auto& module : laid) {
        // These modules lie along the axes, so the box round a footprint is the footprint itself.
        // The two bands below form a cross, the outline grown by 150 mm in one direction at a
        // time, which leaves the corners of the zone unchecked.
        const CModuleEntity::Corners plan = module->footprint();
        OdGeExtents2d box;
        for (const OdGePoint3d& corner : plan)
            box.addPoint(corner.convert2d());
        EXPECT_NEAR(box.max.x - box.min.x, 1903, 1e-6);
        EXPECT_NEAR(box.max.y - box.min.y, 1134, 1e-3);
        // The zone holds these two bands whole.
        for (const OdGeExtents2d& band :
             {OdGeExtents2d{{2850, 3000}, {5150, 7000}}, OdGeExtents2d{{3000, 2850}, {5000, 7150}}})
            EXPECT_FALSE(box.intersects(band)) << box.min.x << ", " << box.min.y;
    }
    // Erasing does not free numbers: the first layout used 1 to 85, so this one goes on from 86.
    EXPECT_EQ(laid.front()->GetNumero(), 86);

    run(QString("type _TSSOLARCALEPINAGENUMEROTE\npress OK\n") + kPickRoof + "\ntype 100");
    // Sorted by number, the modules must count up from 100 without a gap or a duplicate.
    const auto renumbered = modules();
    for (size_t i = 0; i < renumbered.size(); ++i)
        EXPECT_EQ(renumbered[i]->GetNumero(), 100 + std::int64_t(i));
    // Still in rows from the top, each from the base point.
    EXPECT_GT(renumbered.front()->GetCorner1().y, renumbered.back()->GetCorner1().y);
}

TEST_F(RoofLayout, WithoutASecondPointTheRowsRunAlongXFromAFarBasePoint)
{
    // With this setting off, drawing the roof leaves only its outline, and the dialog has to lay
    // it out.
    SolarSettings::kIsAutomatique.write(false);
    const OdGePoint3d farSite{5e8, 4.98e9, 0};
    drawRoof(farSite);
    ASSERT_TRUE(entities<CModuleEntity>().empty());

    // The window is 200 mm wide round the middle of the bottom side, so the click meets the
    // outline. The base point is typed 5 mm inside the corner on both axes, and no second point is
    // given.
    run("type _ZOOM w 500009900,4979999900 500010100,4980000100\ntype _TSSOLARCALEPINAGE\n"
        "press Selectionnez le contour\nclick 500010000,4980000000\ntype\npress Choisir un point\n"
        "type 500000005,4980000005\npress OK");
    const std::vector<OdGeVector3d> offsets = layoutFrom(farSite);
    ASSERT_EQ(offsets.size(), 85u);
    // Number 1 is in the top row, at y = 5 + 4 * 1923 = 7697 from the corner; number 2 stands one
    // pitch further along X.
    EXPECT_TRUE(offsets[0].isEqualTo({5, 5 + 4 * 1923, 0}, OdGeTol{.equalPoint = 1e-3}));
    EXPECT_TRUE(offsets[1].isEqualTo({5 + 1154, 5 + 4 * 1923, 0}, OdGeTol{.equalPoint = 1e-3}));
}

TEST_F(RoofLayout, WhatCannotBeLaidOutIsRefusedWithAMessageAndLeavesNothing)
{
    SolarSettings::kInclinaisonToiture.write(90);
    EXPECT_THAT(run("type _TSSOLARTOITURERECTANGLE"), Contains("console: L'inclinaison doit être inférieure à 90°."));
    EXPECT_TRUE(entities().empty());
    // Put back to a valid tilt, so that the refusals below have their own causes.
    SolarSettings::kInclinaisonToiture.write(0);

    EXPECT_THAT(run("type _TSSOLARCALEPINAGE\npress OK"), Contains("console: Aucun contour selectionné !"));

    // The third vertex is 3000 higher than the others. The outline is appended straight to model
    // space, where "Last" then selects it.
    const auto bent = OdDb3dPolyline::createObject();
    bent->setDatabaseDefaults(database());
    for (const OdGePoint3d& point : {OdGePoint3d{0, 0, 0}, {10000, 0, 0}, {10000, 10000, 3000}})
        bent->appendVertex(point);
    bent->setClosed(true);
    database().getModelSpaceId().safeOpenForWrite<OdDbBlockTableRecord>()->appendOdDbEntity(bent);
    EXPECT_THAT(run("type _TSSOLARCALEPINAGE\npress Selectionnez le contour\ntype Last\ntype\npress OK"),
                Contains("console: Le contour doit être une polyligne 2D."));

    // A module too small for its roof gives too many cells.
    SolarSettings::kLongueur.write(1);
    // Cells of 1 by 1 mm on a roof of 20 by 10 m come to about 200 million. A maximum of 0 means
    // no limit, so the count cannot be cut short that way.
    SolarSettings::kLargeur.write(1);
    SolarSettings::kGapX.write(0);
    SolarSettings::kGapY.write(0);
    SolarSettings::kModuleMax.write(0);
    const QStringList printed = run("type _TSSOLARTOITURERECTANGLE 0,0 20000,0 0,10000");
    EXPECT_FALSE(printed.filter("console: Le calepinage compte trop de modules").isEmpty());
    // Only modules are counted, so the test says nothing of the outline.
    EXPECT_TRUE(entities<CModuleEntity>().empty());
}

TEST_F(RoofLayout, FrozenSafetyZonesStillCount)
{
    // Each call starts a new drawing with the same zone, and sets the presentation before the roof
    // is laid out.
    const auto laidAmong = [&](const QString& presentation) {
        run("new\ntype _TSSOLARSECURITERECTANGLE 3000,3000 5000,3000 3000,7000\n" + presentation);
        drawRoof({});
        return entities<CModuleEntity>().size();
    };
    const size_t inPlan = laidAmong("type _TSSOLAR2D");
    // Without this check, the comparison below would also hold if the zone were ignored in both
    // presentations.
    EXPECT_LT(inPlan, 85u);
    EXPECT_EQ(laidAmong("type _TSSOLAR3D\nribbon Affichage > Vue > Isometrique > NE"), inPlan);
}

TEST_F(RoofLayout, NoModuleOverhangsARoundEdge)
{
    // The end of the roof is a half circle round (15000, 5000), of 5 m.
    run("type _TSSOLARTOITUREPOLYGONE 0,0 15000,0 Arc 15000,10000 Line 0,10000 Clore");
    const OdGePoint3d centre{15000, 5000, 0};
    int onTheRoundEnd = 0;
    for (const auto& module : entities<CModuleEntity>()) {
        for (const OdGePoint3d& corner : module->footprint()) {
            if (corner.x > centre.x) {
                ++onTheRoundEnd;
                // The radius less the margin of 5 mm, with 1 mm of slack: 4996. Corners left of
                // the centre are passed over, as the sides there are straight.
                EXPECT_LE(corner.distanceTo(centre), 5000 - 5 + 1) << corner.x << ", " << corner.y;
            }
        }
    }
    // Fails if no corner was on the round end, when the loop would have checked nothing.
    EXPECT_GT(onTheRoundEnd, 0);
}

TEST_F(RoofLayout, NoModuleLiesInTheBayOfAnInwardArc)
{
    // Its top side sinks to y = 8000 in its middle, along a circle of 26 m round (10000, 34000).
    const auto roof = OdDbPolyline::createObject();
    roof->setDatabaseDefaults(database());
    roof->appendVertex({0, 0});
    roof->appendVertex({20000, 0});
    // The bulge belongs to the side that starts here. On a chord of 20000, 0.2 gives a depth of
    // 0.2 * 20000 / 2 = 2000 and a radius of 20000 * 1.04 / 0.8 = 26000; the minus sign turns the
    // arc into the roof.
    roof->appendVertex({20000, 10000}, -0.2);
    roof->appendVertex({0, 10000});
    roof->setClosed(true);
    database().getModelSpaceId().safeOpenForWrite<OdDbBlockTableRecord>()->appendOdDbEntity(roof);
    run("type _TSSOLARCALEPINAGE\npress Selectionnez le contour\ntype Last\ntype\npress OK");

    const OdGePoint3d centre{10000, 34000, 0};
    const auto laid = entities<CModuleEntity>();
    // Keeps an empty or nearly empty layout from passing the loop below.
    ASSERT_GT(laid.size(), 60u);
    for (const auto& module : laid) {
        for (const OdGePoint3d& corner : module->footprint())
            EXPECT_GE(corner.distanceTo(centre), 26000 - 1) << corner.x << ", " << corner.y;
    }
}

TEST_F(RoofLayout, TheNumberingDialogChoosesTheOrderAndTheFirstNumber)
{
    struct Case {
        const char* button;
        std::function<int(int column, int row)> index; // in a grid of 17 by 5, row 0 at the top
    };
    // Each index counts from 0. In the first case row 0 runs from column 16 to column 0, which
    // gets 16, and row 1 goes on from column 0 with 17.
    const Case cases[] = {
        {"direction2", [](int c, int r) { return r * 17 + (r % 2 == 0 ? 16 - c : c); }}, // winding, from the top right
        {"direction7", [](int c, int r) { return c * 5 + (c % 2 == 0 ? 4 - r : r); }},   // down columns, bottom left
        {"direction12", [](int c, int r) { return (4 - r) * 17 + 16 - c; }},             // row by row, bottom right
    };
    drawRoof({});
    // The same modules are renumbered in each case, so a result must not depend on the numbers
    // left by the one before.
    for (const Case& test : cases) {
        run(QString("type _TSSOLARCALEPINAGENUMEROTE\npress ") + test.button + "\nset firstNumber 7\npress OK\n" +
            kPickRoof);
        const auto laid = modules();
        ASSERT_EQ(laid.size(), 85u);
        for (const auto& module : laid) {
            // Finds the cell again from the corner: x = 3467 gives (3467 - 5) / 1154 = 3.
            // Rounding, not truncating, keeps a tiny error below a whole number from giving the
            // cell before. Rows are flipped, as y grows upwards and row 0 is at the top.
            const int column = int(std::lround((module->GetCorner1().x - 5) / 1154));
            const int row = 4 - int(std::lround((module->GetCorner1().y - 5) / 1923));
            EXPECT_EQ(module->GetNumero(), 7 + test.index(column, row)) << test.button << " " << column << "," << row;
        }
    }
}
