/*
 * Checks how a CForageEntity moves, places its label, hides outside a layout's cut and records
 * itself as proxy graphics. Each test starts from a chain linked by handle, fan array to fan to
 * borehole, because a borehole without its fan draws nothing but its line. Changes go through a
 * pointer opened for write, and drawn() then collects the result in a TallySink whose counts and
 * texts are compared. A cut reaches the drawing through a CTessarLayoutDatas object in the
 * extension dictionary of the current layout.
 */
#include "EntityDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/proxy/ProxyGraphics.h"
#include "drawing/formats/dwg/records/ProxyGraphicsRecorder.h"
#include "groundworks/model/CTessarLayoutDatas.h"
#include "program/ProgramTest.h"

namespace {

/// Labels outline themselves while the view moves: their drawing asks the program.
class Borehole : public ProgramTest {
protected:
    OdSmartPtr<CForageEntity> ofAFan()
    {
        // After the program has loaded its modules, which register classes of their own.
        const EntityMaker make(database());
        // The maker above holds just a reference to the database, so it has made no entity before
        // the classes are registered.
        registerEntityClasses();
        return make.borehole(make.fan(make.fanArray()->handle())->handle());
    }

    OdSmartPtr<CForageEntity> writable(const OdSmartPtr<CForageEntity>& borehole)
    {
        return borehole->objectId().safeOpenForWrite<CForageEntity>();
    }
};

TEST_F(Borehole, WholeMovesCarryTheRecordsAndEndMovesOnlyTheirEnd)
{
    const auto borehole = writable(ofAFan());
    borehole->setStatus(0);
    const OdGeVector3d offset{1, 0, 0};
    // Grip 2 moves the whole borehole: both ends, the sleeves and the jet points shift by 1 in x,
    // and the status changes from 0 to kEditedHere.
    borehole->moveGripPointsAt({2}, offset);
    EXPECT_EQ(borehole->startPoint(), OdGePoint3d(1, 0, -1));
    EXPECT_EQ(borehole->endPoint(), OdGePoint3d(5, 0, -9));
    EXPECT_EQ(borehole->sleeveRecords()[0].point, OdGePoint3d(2, 0, -3));
    EXPECT_EQ(borehole->jetColumns().points[2], OdGePoint3d(3.5, 0, -6));
    EXPECT_EQ(borehole->getStatus(), CForageEntity::kEditedHere);

    // Grip 0 moves the start and takes the rig point along; the end, the drill point and the
    // sleeves keep their places.
    borehole->moveGripPointsAt({0}, {0, 0, 1});
    EXPECT_EQ(borehole->startPoint(), OdGePoint3d(1, 0, 0));
    EXPECT_EQ(borehole->getRigPoint(), OdGePoint3d(1, 0, 0));
    EXPECT_EQ(borehole->getDrillPoint(), OdGePoint3d(5, 0, -9));
    EXPECT_EQ(borehole->sleeveRecords()[0].point, OdGePoint3d(2, 0, -3));

    // The moves above have changed the status, so it goes back to 0 to show that an empty list of
    // grips leaves it alone.
    borehole->setStatus(0);
    borehole->moveGripPointsAt({}, offset);
    EXPECT_EQ(borehole->getStatus(), 0);

    // The second sleeve was made at (2, 0, -5), went to x = 3 with the whole move and now gets y =
    // 2. Its depth is no coordinate and stays at -4.5.
    ASSERT_EQ(borehole->transformBy(OdGeMatrix3d::translation({0, 2, 0})), eOk);
    EXPECT_EQ(borehole->sleeveRecords()[1].point, OdGePoint3d(3, 2, -5));
    EXPECT_EQ(borehole->sleeveRecords()[1].depth, -4.5);
    EXPECT_EQ(borehole->getStoredStartPoint(), borehole->startPoint());
}

TEST_F(Borehole, DrawsItsLabelBelowTheAnchorAndTheRecords)
{
    const auto borehole = writable(ofAFan());
    borehole->setLabelCategory(true);
    const TallySink sink = drawn(*borehole);
    EXPECT_EQ(sink.texts, QStringList{"F1-K"});
    // Against the fan array's normal, below the anchor: the label stands at the frame that was last drawn.
    const OdGeVector3d down = OdGeVector3d{4, 0, -8}.normal();
    // The way down is 1.5 label heights of 0.5 plus the anchor length of 1, so 1.75 along the axis
    // from the end point. That gives about (4.78, -0.5, -10.57).
    const OdGePoint3d expected = OdGePoint3d(4, 0, -9) - OdGeVector3d::kYAxis * 0.5 + down * (1.5 * 0.5 + 1);
    EXPECT_TRUE(borehole->lastLabelFrame().point.isEqualTo(expected));
    // Dots at two sleeves and four extents each, filled; the sleeve line and four extent lines.
    EXPECT_EQ(sink.counts.at("fill"), 10);

    borehole->setLabelNameAndCategory(false);
    EXPECT_EQ(drawn(*borehole).texts, QStringList{"K"});
}

TEST_F(Borehole, HidesOutsideTheCutAndWithoutItsFanDrawsOnlyItsLine)
{
    const auto borehole = ofAFan();
    const int everything = drawn(*borehole).total();
    EXPECT_GT(everything, 10);

    auto cut = CTessarLayoutDatas::createObject();
    cut->CutViewKind = CTessarLayoutDatas::kPlaneCut;
    // The borehole starts at z = -1, which is 0.5 below this origin and within the distance of
    // 0.6, so the count must equal the one taken before the cut existed. A start at z = -1.2 is
    // 0.7 below and hides everything, label included.
    cut->Origin = {0, 0, -0.5};
    cut->VisibilityDistance = 0.6;
    currentLayoutId(database()).safeOpenForWrite()->createExtensionDictionary()->setAt(CTessarLayoutDatas::kKey, cut);
    EXPECT_EQ(drawn(*borehole).total(), everything);
    writable(borehole)->setStartPoint({0, 0, -1.2});
    EXPECT_EQ(drawn(*borehole).total(), 0);

    const auto orphan = CForageEntity::createObject();
    orphan->setEndPoint({0, 0, -5});
    orphan->setShowLabel(true);
    orphan->setStatus(CForageEntity::kDrilled3d);
    // No entity has this handle. The label and the drilled status are switched on to show that
    // neither draws without a fan, and the plane's normal falls back to the Z axis.
    orphan->setFanHandle(OdDbHandle{0xFFFF});
    EntityMaker(database()).append(orphan);
    writable(borehole)->setStartPoint({0, 0, 0});
    const TallySink alone = drawn(*orphan);
    EXPECT_EQ(alone.counts, (std::map<QString, int>{{"line", 1}}));
    EXPECT_EQ(orphan->getFanPlaneNormal(), OdGeVector3d::kZAxis);
    EXPECT_FALSE(orphan->getEcs().isSingular());
}

TEST_F(Borehole, FanCutsShowWhatLiesInTheFansPlane)
{
    const auto borehole = ofAFan();
    auto cut = CTessarLayoutDatas::createObject();
    cut->CutViewKind = CTessarLayoutDatas::kFanCut;
    cut->FanHandle = borehole->fan()->handle();
    cut->VisibilityDistance = 0.5;
    currentLayoutId(database()).safeOpenForWrite()->createExtensionDictionary()->setAt(CTessarLayoutDatas::kKey, cut);
    EXPECT_GT(drawn(*borehole).total(), 0);
    // The cut is the fan's own plane, through its line and the array's normal; its top lies on the fan's line.
    const OdGeVector3d across = borehole->fan()->getFanCoordSystem().zAxis();
    // The 3 along Y stays within the fan's plane and does not count, though it exceeds the
    // visibility distance. Just the shift across the plane does: 0.4 is within 0.5, and 0.6 is
    // not.
    writable(borehole)->setStartPoint(OdGePoint3d(0, 3, 0) + across * 0.4);
    EXPECT_GT(drawn(*borehole).total(), 0);
    writable(borehole)->setStartPoint(OdGePoint3d(0, 3, 0) + across * 0.6);
    EXPECT_EQ(drawn(*borehole).total(), 0);
}

TEST_F(Borehole, FilesLeaveTheDrilledBoreholeForOtherPrograms)
{
    const auto borehole = writable(ofAFan());
    borehole->setStatus(0);
    // Without sleeve records, no sleeve line can add to the line count checked below.
    borehole->setSleeveRecords({});
    TallySink stored(&database());
    ProxyGraphics::play(recordProxyGraphics(*borehole, OdDb::kR2018), stored);
    // Whatever the status: the two cylinders and the jet columns, and the label; not the line.
    EXPECT_EQ(stored.texts, QStringList{"F1"});
    EXPECT_EQ(stored.counts["line"], 0);
    // The three jet points bound two columns, which with the two cylinders makes at least four
    // shells.
    EXPECT_GE(stored.counts["shell"], 4);

    borehole->setFanHandle({});
    EXPECT_TRUE(recordProxyGraphics(*borehole, OdDb::kR2018).isEmpty());
}

} // namespace
