/*
 * Puts the cursor near known geometry with chosen snap modes on and checks which point the editor
 * returns. The cursor is given in world units and turned into a pixel by the current view, where
 * one unit is ten pixels. Moves alone are made, so no answers are needed. The editor remembers
 * what the cursor has touched, so the order of the checks in a test can matter.
 */
#include "EditorTest.h"

#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbPoint.h"
#include "drawing/entities/curves/OdDbUnboundedLine.h"

using namespace OdDb;

namespace {

class Snap : public EditorTest {
protected:
    OdGePoint3d snapped(std::initializer_list<OsnapMode> modes, double x, double y, double z = 0)
    {
        unsigned bits = 0;
        // Each mode is the number of a bit, so several may be on at once.
        for (const OsnapMode mode : modes)
            bits |= 1u << mode;
        editor.SetSnap(true, bits);
        return editor.PointAt(pixel(x, y, z), OdExEditorObject::Gesture::Move, false).value();
    }
};

TEST_F(Snap, EachModeFindsItsPoint)
{
    addLine({10, 10, 0}, {50, 10, 0});
    addLine({20, 0, 0}, {20, 30, 0});
    addCircle({70, 70, 0}, 15);
    const auto node = OdDbPoint::createObject();
    node->setPosition({5, 90, 2});
    add(node);
    io.setLastPoint({45, 70, 0});

    EXPECT_THAT(snapped({kOsModeEnd}, 49.5, 10.3), IsAt(50, 10, 0));
    EXPECT_THAT(snapped({kOsModeMid}, 30.5, 9.7), IsAt(30, 10, 0));
    // (79, 82) is on the circle itself, 9 and 12 from its centre and so 15 away. This touch is
    // what lets the next check find the centre from nearby.
    EXPECT_THAT(snapped({kOsModeCen}, 79, 82), IsAt(70, 70, 0));
    EXPECT_THAT(snapped({kOsModeCen}, 70.4, 70), IsAt(70, 70, 0)) << "once the circle has been touched";
    EXPECT_THAT(snapped({kOsModeNode}, 5.4, 90), IsAt(5, 90, 2));
    EXPECT_THAT(snapped({kOsModeQuad}, 70.5, 85), IsAt(70, 85, 0));
    EXPECT_THAT(snapped({kOsModeIntersec}, 20.4, 10.4), IsAt(20, 10, 0));
    // The foot of the perpendicular from the last point (45, 70), and so 10 units away from the
    // cursor.
    EXPECT_THAT(snapped({kOsModePerp}, 35, 10.2), IsAt(45, 10, 0));
    // From the last point, 25 from the centre of a circle of 15: the tangent point is 225 / 25 = 9
    // towards it and 12 to the side. Of the two, the one on the cursor's side is taken.
    EXPECT_THAT(snapped({kOsModeTan}, 70, 85), IsAt(61, 82, 0));
    EXPECT_THAT(snapped({kOsModeNear}, 35, 10.6), IsAt(35, 10, 0));
    // The cursor is already on the line, so the nearest point is closer, yet the end wins.
    EXPECT_THAT(snapped({kOsModeNear, kOsModeEnd}, 49.5, 10), IsAt(50, 10, 0));
    EXPECT_THAT(snapped({kOsModeNear, kOsModeEnd}, 35, 12), IsAt(35, 12, 0)) << "nothing is near";
}

TEST_F(Snap, ReachesIntoBlocksAndFollowsChanges)
{
    const OdDbObjectId block = database->findOrAddSymbol(kBlockTable, "Post");
    const OdDbObjectId line = addLine({1, 0, 0}, {10, 0, 0}, block);
    const auto reference = OdDbBlockReference::createObject();
    reference->setBlockTableRecord(block);
    reference->setPosition({40, 40, 0});
    // Scaled by 2 and turned upright, the line runs from (40, 42) to (40, 60).
    reference->setRotation(kHalfPi);
    reference->setScaleFactors({2, 2, 2});
    add(reference);
    const auto xline = OdDbXline::createObject();
    xline->setBasePoint({-500, 47, 0});
    xline->setUnitDir(OdGeVector3d::kXAxis);
    add(xline);

    EXPECT_THAT(snapped({kOsModeEnd}, 40.3, 59.6), IsAt(40, 60, 0));
    // Found from the line, as nothing is drawn at the insertion point itself.
    EXPECT_THAT(snapped({kOsModeIns}, 40.3, 55), IsAt(40, 40, 0));
    EXPECT_THAT(snapped({kOsModeIntersec}, 40.3, 47.3), IsAt(40, 47, 0));
    line.safeOpenForWrite<OdDbLine>()->setEndPoint({10.1, 0, 0});
    // The change in the block shows through the reference: 40 + 2 * 10.1.
    EXPECT_THAT(snapped({kOsModeEnd}, 40.3, 59.6), IsAt(40, 60.2, 0));
}

TEST_F(Snap, KeepsHeightsInAnObliqueViewOfAFarSite)
{
    // Around 5e9 neighbouring doubles are about 1e-6 apart, so IsAt would be too strict here and
    // the checks allow 1e-5 or 1e-4.
    const OdGePoint3d site{652e6, 5e9, 100};
    addLine(site, site + OdGeVector3d{20, 0, 20});
    addCircle(site + OdGeVector3d{0, 30, 0}, 5);
    addLine(site + OdGeVector3d{3, 20, 0}, site + OdGeVector3d{3, 40, 0});
    lookAt(site, {-1, -1, 2});
    const auto near = [&](OsnapMode mode, const OdGeVector3d& offset) {
        // Returns the offset from the site, so the expected values stay small and readable.
        return snapped({mode}, site.x + offset.x, site.y + offset.y, site.z + offset.z) - site;
    };
    EXPECT_LT((near(kOsModeEnd, {19.8, 0, 20}) - OdGeVector3d{20, 0, 20}).length(), 1e-5);
    EXPECT_LT((near(kOsModeNear, {5, 0, 5}) - OdGeVector3d{5, 0, 5}).length(), 1e-4);
    // The line runs 3 beside the centre of a circle of 5 and so meets it 4 further on, at y = 34.
    EXPECT_LT((near(kOsModeIntersec, {3.2, 34.2, 0}) - OdGeVector3d{3, 34, 0}).length(), 1e-5);
}

} // namespace
