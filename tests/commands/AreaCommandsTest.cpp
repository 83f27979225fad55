/*
 * Draws walls and shapes by typed commands, picks points in them and checks the hatches and
 * outlines that result. Both commands trace the boundary round the picked point, so the tests
 * compare areas with values from plain geometry and count vertices, loops and new entities. Points
 * are typed in the current UCS. The dialog test checks the stored choices as well as the hatch.
 */
#include "app/settings/Setting.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "program/ProgramTest.h"

using testing::Contains;

namespace {

/// Four separate lines round a square of 100, with a disc of radius 10 in its middle.
constexpr auto kSquareWithDisc = "type _LINE 0,0 100,0\ntype\ntype _LINE 100,0 100,100\ntype\n"
                                 "type _LINE 100,100 0,100\ntype\ntype _LINE 0,100 0,0\ntype\n"
                                 "type _CIRCLE 50,50 10\n";
constexpr double kSquareLessDisc = 10000 - kPi * 100;

class AreaCommands : public ProgramTest {
protected:
    // The choices are script steps put in front of the pick, so they have to end with a line
    // break. OK is pressed even if the pick found nothing.
    QStringList hatchAt(const QString& point, const QString& choices = {})
    {
        return run("ribbon Dessiner > 2D > Hachures\n" + choices + "press Choisir un point\ntype " + point +
                   "\npress OK");
    }
};

} // namespace

TEST_F(AreaCommands, AHatchPickedInsideFillsAllButItsIslands)
{
    run(kSquareWithDisc);
    hatchAt("5,5");
    const auto hatches = entities<OdDbHatch>();
    ASSERT_EQ(hatches.size(), 1);
    // 10000 - 314.16 = 9685.84: the disc is an island and becomes the second loop.
    EXPECT_NEAR(hatches[0]->getArea(), kSquareLessDisc, 0.005);
    EXPECT_TRUE(hatches[0]->isAssociative());
    EXPECT_EQ(hatches[0]->loops().size(), 2);
    // The traced boundaries stay, in the hatch's colour.
    const auto boundaries = entities<OdDbPolyline>();
    ASSERT_EQ(boundaries.size(), 2);
    EXPECT_TRUE(boundaries[0]->isClosed());
    EXPECT_EQ(boundaries[0]->colorIndex(), hatches[0]->colorIndex());
    // The hatch follows them.
    ASSERT_EQ(upgradeOpen(*boundaries[0])->transformBy(OdGeMatrix3d::scaling(2, {50, 50})), eOk);
    // The hatch has to take up the changed boundary before its area is read. Doubling about the
    // centre makes the side 200, so the square has 40000, while the disc keeps its size.
    database().flushChanges();
    EXPECT_NEAR(hatches[0]->getArea(), 40000 - kPi * 100, 0.005);

    // Inside the disc only the disc.
    hatchAt("50,52");
    // The point is 2 from the centre of the disc, whose radius is 10, so the square round it must
    // not become the boundary.
    EXPECT_NEAR(entities<OdDbHatch>().at(1)->getArea(), kPi * 100, 0.005);

    // What lies on a layer that is off bounds nothing.
    run("type _RECTANGLE 200,0 100,100");
    const auto hidden = database().findOrAddSymbol(OdDb::kLayerTable, "Hidden");
    hidden.safeOpenForWrite<OdDbLayerTableRecord>()->edit().isOff = true;
    // The rectangle is the polyline drawn last, hence back(). The pick at 250,50 below is its
    // centre and would succeed if its layer were on.
    upgradeOpen(*entities<OdDbPolyline>().back())->setLayer(hidden);

    // Where nothing closes, nothing is made.
    const size_t count = entities().size();
    EXPECT_THAT(hatchAt("500,500"), Contains("box: Contour introuvable"));
    EXPECT_THAT(hatchAt("250,50"), Contains("box: Contour introuvable"));
    EXPECT_EQ(entities().size(), count);
}

TEST_F(AreaCommands, AHatchLiesInThePlaneOfItsBoundary)
{
    // Drawn 7 above a tilted UCS, and picked in its plane. The second UCS is given in the first.
    run(QString("type _UCS 7,0,0 7,1,0 7,0,1\n") + kSquareWithDisc + "type _UCS 0,0,-7 1,0,-7 0,1,-7");
    // The first UCS has its axes along world Y and Z, so its normal is world X and the walls stand
    // at x = 7. The second moves the origin 7 back along that normal, so the typed point is at x =
    // 0 and has to be brought into the plane of the walls.
    hatchAt("5,5");
    const auto hatch = entities<OdDbHatch>().at(0);
    EXPECT_TRUE(hatch->normal().isEqualTo(OdGeVector3d::kXAxis));
    EXPECT_NEAR(hatch->getArea(), kSquareLessDisc, 0.005);
    EXPECT_NEAR(hatch->getGeomExtents().min.x, 7, 1e-9);
    EXPECT_NEAR(entities<OdDbPolyline>().at(0)->getGeomExtents().max.x, 7, 1e-9);
}

TEST_F(AreaCommands, BoundaryDrawsRedOutlinesAndFindsNothingInTheOpen)
{
    run(kSquareWithDisc);
    run("type BOUNDARY 5,5");
    const auto outlines = entities<OdDbPolyline>();
    ASSERT_EQ(outlines.size(), 2);
    for (const auto& outline : outlines) {
        EXPECT_TRUE(outline->isClosed());
        EXPECT_EQ(outline->colorIndex(), 1);
    }
    // The outer outline comes first and its islands after it. The sign of the area depends on the
    // direction of the outline, which the test leaves open.
    EXPECT_NEAR(std::abs(outlines[0]->centerLine().signedArea()), 10000, 1e-6);
    EXPECT_NEAR(std::abs(outlines[1]->centerLine().signedArea()), kPi * 100, 1e-6);
    EXPECT_THAT(run("type BOUNDARY 500,500"), Contains("box: Contour introuvable"));
    EXPECT_EQ(entities<OdDbPolyline>().size(), 2);
}

TEST_F(AreaCommands, OutlinesKeepTheirCornersWhereWallsMeetThem)
{
    // A room of 100 by 100, whose walls other walls meet from outside and from inside, picked at 30,30.
    constexpr auto kRoom = "type _LINE 0,0 100,0 100,100 0,100 0,0\ntype\n";
    // The empty "type" after the points ends the line command; without it the next step would be
    // taken as a further point.
    const auto lines = [](std::initializer_list<const char*> ends) {
        QString steps;
        for (const char* line : ends)
            steps += QString("type _LINE %1\ntype\n").arg(line);
        return steps;
    };
    struct Case {
        const char* name;
        QString drawing;
        double area;
    };
    // Each case adds something a tracer could mistake for a corner. The overlapping pieces share
    // the stretch from 40 to 60 and must merge into one side. The arc is a half circle of radius
    // 50 on the right side, which adds 3926.99, and a wall meets it in its middle.
    const Case cases[] = {
        {"walls from outside", kRoom + lines({"100,50 200,50", "50,100 50,180"}), 10000},
        {"a wall from inside", kRoom + lines({"100,50 40,50"}), 10000},
        {"a wall crossing a side", kRoom + lines({"50,-50 50,20"}), 10000},
        {"walls from a corner", kRoom + lines({"100,0 200,0", "100,100 200,200"}), 10000},
        {"sides of overlapping pieces",
         lines({"0,0 60,0", "40,0 100,0", "100,0 100,100", "100,100 0,100", "0,100 0,0"}), 10000},
        {"several walls on one side", kRoom + lines({"25,0 25,-50", "50,0 50,-50", "75,0 75,-50"}), 10000},
        {"walls meeting an arc",
         lines({"100,0 0,0", "0,0 0,100", "0,100 100,100", "150,50 250,50"}) + "type _ARC 100,0 150,50 100,100\n",
         10000 + kPi * 2500 / 2},
    };
    // In the world and in a UCS tilted about a point far from the origin.
    for (const char* ucs : {"", "type _UCS 100,200,300 100,201,300 96,200,303\n"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QString("%1 %2").arg(c.name, ucs).toStdString());
            // A new drawing for each case keeps the counts below free of what earlier cases drew.
            run("new\n" + (ucs + c.drawing));
            run("type BOUNDARY 30,30");
            const auto outlines = entities<OdDbPolyline>();
            ASSERT_EQ(outlines.size(), 1);
            EXPECT_NEAR(std::abs(outlines[0]->centerLine().signedArea()), c.area, 1e-6);
            // Four in the arc case too: three straight sides and one curved one. A wall that
            // touches a side must not split it.
            EXPECT_EQ(outlines[0]->numVerts(), 4);

            // The outline just drawn now lies on top of the walls, and the trace has to cope with
            // both.
            hatchAt("30,30");
            const auto hatches = entities<OdDbHatch>();
            ASSERT_EQ(hatches.size(), 1);
            EXPECT_NEAR(hatches[0]->getArea(), c.area, 0.005);
        }
    }
}

TEST_F(AreaCommands, TheHatchDialogKeepsItsChoicesAndRefusesABadScale)
{
    run("type _RECTANGLE 0,0 100,100\ntype _RECTANGLE 200,0 100,100\n");
    // The refused dialog stays open with its choices, so the script has to cancel it before the
    // next command.
    const QStringList refused = run("type _HATCH\nset pattern ANSI31\nset scale 0\npress OK\npress Annuler");
    EXPECT_THAT(refused, Contains("box: Entrée Incorrecte"));
    EXPECT_TRUE(entities<OdDbHatch>().empty());

    // Two selections add up; the colour dialog cancelled keeps the colour.
    run("type _HATCH\nset pattern ANSI31\nset scale 0,5\nset angle 30\nset color Vert\n"
        "set color Sélect couleur ...\npress Annuler\n"
        "press Sélectionner\nclick 0,50\ntype\npress Sélectionner\nclick 200,50\ntype\npress OK");
    const auto hatch = entities<OdDbHatch>().at(0);
    EXPECT_EQ(hatch->patternName(), "ANSI31");
    EXPECT_EQ(hatch->patternScale(), 0.5);
    EXPECT_NEAR(hatch->patternAngle(), kPi / 6, 1e-6);
    EXPECT_EQ(hatch->colorIndex(), 3);
    EXPECT_EQ(hatch->loops().size(), 2);
    // The text is stored as it was typed, with its comma, while the hatch got the number 0.5.
    EXPECT_EQ(Setting<QString>("HatchDialog", "HPSCALE", {}).get(), "0,5");
    EXPECT_EQ(Setting<int>("HatchDialog", "HPCOLOR", 0).get(), 3);

    Setting<int>("HatchDialog", "HPCOLOR", 0).set(30);
    run({"type _HATCH",
         [] {
             // Runs between two script steps, while the dialog is open. A stored colour that the
             // list lacks is added just before the last entry.
             const auto* colors = topWindow().findChild<QComboBox*>("color");
             EXPECT_EQ(colors->currentText(), "Color 30");
             EXPECT_EQ(colors->currentIndex(), colors->count() - 2);
         },
         "press Annuler"});
}
