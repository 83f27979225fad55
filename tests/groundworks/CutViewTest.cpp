/*
 * Checks which points a layout's cut view shows. The fixture attaches cut data to the current
 * layout of a drawing, and the queries take the drawing and find that data themselves. Plane,
 * polyline and fan cuts each keep what lies within a visibility distance of their surface. The
 * last tests write the drawing to DWG and DXF, read it back and compare what is left of the data.
 */
#include "GroundworksFixture.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/model/CCutViewPolylineEntity.h"
#include "groundworks/model/CTessarLayoutDatas.h"
#include "toolkit/settings/SettingsSection.h"

namespace {

class CutViewTest : public GroundworksDrawing {
protected:
    // The settings are shared by the tests, so a distance written by one would widen the cuts of
    // the next.
    void TearDown() override { SettingsSection::clearAll(); }

    // Returns the attached object itself, so fields that a test sets afterwards count in its next
    // query. A distance of 0 means that the layout has none of its own.
    OdSmartPtr<CTessarLayoutDatas> cutView(std::int8_t kind, double distance = 0)
    {
        auto datas = CTessarLayoutDatas::createObject();
        datas->CutViewKind = kind;
        datas->VisibilityDistance = distance;
        attach(currentLayoutId(*m_database), CTessarLayoutDatas::kKey, datas);
        return datas;
    }

    // Makes a single panel from x = 0 to x = 10 on the X axis. The handle is taken from the
    // polyline once it is in the drawing, for that is how the cut data refers to it.
    OdDbHandle straightPolyline()
    {
        auto polyline = CCutViewPolylineEntity::createObject();
        polyline->appendVertex({0, 0});
        polyline->appendVertex({10, 0});
        polyline->SetName("Coupe A");
        return append(polyline).handle();
    }
};

TEST_F(CutViewTest, LayoutsWithoutCutShowEverything)
{
    const OdGePoint3d far(3, 4, 1e6);
    EXPECT_TRUE(IsInCutViewRange(*m_database, far));
    EXPECT_EQ(GetCutViewKind(*m_database), 0);
    EXPECT_EQ(GetCurrentCutPlane(*m_database).normal, OdGeVector3d::kZAxis);
    // Kind 0 is no cut, and the kinds 4 and -1, which match no cut, must hide nothing either.
    for (const std::int8_t kind : {0, 4, -1}) {
        cutView(kind);
        EXPECT_TRUE(IsInCutViewRange(*m_database, far)) << int(kind);
    }
}

TEST_F(CutViewTest, PlaneCutKeepsTheSlabOfTheDistance)
{
    cutView(CTessarLayoutDatas::kPlaneCut);
    EXPECT_EQ(GetCutViewKind(*m_database), 2);
    // With neither an own distance nor a setting, 0.1 applies on both sides of the plane, the
    // limit included. Only z counts here, as the plane is the world XY plane.
    EXPECT_TRUE(IsInCutViewRange(*m_database, {50, -7, 0.1}));
    EXPECT_TRUE(IsInCutViewRange(*m_database, {0, 0, -0.1}));
    EXPECT_FALSE(IsInCutViewRange(*m_database, {0, 0, 0.1000001}));

    // The setting counts thousandths, so 2000 gives 2.0 and z = 1.5 comes into range.
    SettingsSection("BRENVIKView").WriteInt("DistVisibility", 2000);
    EXPECT_DOUBLE_EQ(GetCutViewVisibilityDistance(), 2.0);
    EXPECT_TRUE(IsInCutViewRange(*m_database, {0, 0, 1.5}));
}

TEST_F(CutViewTest, OwnDistanceOverridesTheProfile)
{
    SettingsSection("BRENVIKView").WriteInt("DistVisibility", 2000);
    auto datas = cutView(CTessarLayoutDatas::kPlaneCut, 0.5);
    EXPECT_TRUE(IsInCutViewRange(*m_database, {0, 0, 0.5}));
    // By the setting's 2.0 this point would be in, so the layout's own 0.5 must have been used.
    EXPECT_FALSE(IsInCutViewRange(*m_database, {0, 0, 0.6}));
}

TEST_F(CutViewTest, PolylineCutKeepsThePanelsAndTheirEnds)
{
    auto datas = cutView(CTessarLayoutDatas::kPolylineCut);
    datas->PolylineHandle = straightPolyline();
    // Across the panel the limit is the usual 0.1, at any height, but past its ends only about a
    // thousandth: 10.0005 is in and 10.01 is out.
    const struct {
        OdGePoint3d point;
        bool isIn;
    } cases[] = {
        {{5, 0.05, 3}, true},   {{5, 0.2, 3}, false},    {{10.0005, 0, 0}, true},
        {{10.01, 0, 0}, false}, {{-0.0009, 0, 0}, true}, {{-0.01, 0, 0}, false},
    };
    for (const auto& [point, isIn] : cases)
        EXPECT_EQ(IsInCutViewRange(*m_database, point), isIn) << point.x << " " << point.y;

    // No object has this handle. A polyline cut without its polyline shows nothing, even a point
    // that was on the panel.
    datas->PolylineHandle = OdDbHandle{0xFFFFF};
    EXPECT_FALSE(IsInCutViewRange(*m_database, {5, 0, 0}));
}

// Near 5e9 a double still resolves about a millionth, but the square of such a coordinate is only
// exact to some thousands. Distances must therefore come from differences of coordinates, not from
// products of the coordinates themselves.
TEST_F(CutViewTest, PolylineCutWorksFarFromTheOrigin)
{
    auto polyline = CCutViewPolylineEntity::createObject();
    polyline->appendVertex({5e9, 2e9});
    polyline->appendVertex({5e9 + 10, 2e9});
    polyline->appendVertex({5e9 + 10, 2e9 + 10});
    auto datas = cutView(CTessarLayoutDatas::kPolylineCut);
    datas->PolylineHandle = append(polyline).handle();
    // This point is 0.05 from the second panel, at x = 10, and the next one is 5 from both panels.
    EXPECT_TRUE(IsInCutViewRange(*m_database, {5e9 + 10.05, 2e9 + 5, 0}));
    EXPECT_FALSE(IsInCutViewRange(*m_database, {5e9 + 5, 2e9 + 5, 0}));
}

TEST_F(CutViewTest, FanCutWithoutFanTakesTheCurrentUcs)
{
    auto datas = cutView(CTessarLayoutDatas::kFanCut);
    // The name "*" stands for the current UCS, here the world's, so z is the distance; the UCS
    // name has no say in a fan cut.
    datas->FanName = "*";
    datas->UcsName = "ignored";
    EXPECT_TRUE(IsInCutViewRange(*m_database, {1, 2, 0.05}));
    EXPECT_FALSE(IsInCutViewRange(*m_database, {1, 2, 0.5}));
    datas->FanName = "Fan 1";
    datas->FanHandle = OdDbHandle{0xFFFFF};
    EXPECT_FALSE(IsInCutViewRange(*m_database, {1, 2, 0.5}));
}

TEST_F(CutViewTest, FanCutTakesThePlaneOfTheFan)
{
    auto fans = CReseauAureolesEntity::createObject();
    // The array has to be in the drawing first, since the fan refers to it by handle.
    const OdDbHandle fansHandle = append(fans).handle();
    auto fan = CAureoleEntity::createObject();
    fan->setFanArrayHandle(fansHandle);
    fan->setStartPoint({0, 0, 0});
    fan->setEndPoint({10, 0, 0});
    auto datas = cutView(CTessarLayoutDatas::kFanCut);
    datas->FanName = "Fan 1";
    datas->FanHandle = append(fan).handle();
    // The fan's plane is spanned by its line and the fan array's normal, here the world Z axis.
    EXPECT_TRUE(IsInCutViewRange(*m_database, {5, 0.05, 7}));
    EXPECT_FALSE(IsInCutViewRange(*m_database, {5, 0.5, 0}));
}

TEST_F(CutViewTest, LayoutDataSurvivesDwg)
{
    auto datas = cutView(CTessarLayoutDatas::kPlaneCut, 0.25);
    datas->CutViewName = "Coupe";
    datas->Origin = {1, 2, 3};
    // The normal is the cross product of the two axes, Y x Z = X, so the plane read back is x = 1.
    // The point at x = 1.5 is 0.5 away, beyond the stored 0.25, which shows that origin, axes and
    // distance all came back.
    datas->XAxis = OdGeVector3d::kYAxis;
    datas->YAxis = OdGeVector3d::kZAxis;
    datas->PolylineHandle = straightPolyline();

    const OdDbDatabasePtr again = reopened(*m_database);
    const auto read = CTessarLayoutDatas::ofCurrentLayout(*again);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CutViewName, "Coupe");
    EXPECT_EQ(read->PolylineHandle, datas->PolylineHandle);
    EXPECT_EQ(GetCurrentCutPlane(*again).normal, OdGeVector3d::kXAxis);
    EXPECT_FALSE(IsInCutViewRange(*again, {1.5, 0, 0}));
}

TEST_F(CutViewTest, DxfKeepsThePolylineButNotItsOwnFields)
{
    auto datas = cutView(CTessarLayoutDatas::kPlaneCut, 0.25);
    datas->PolylineHandle = straightPolyline();
    const OdDbDatabasePtr again = reopened(*m_database, {OdDb::kDxf, OdDb::kR2018});
    const auto polylines =
        again->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<CCutViewPolylineEntity>();
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0]->numVerts(), 2);
    // DXF carries the vertices, as for an ordinary polyline, but the name is lost.
    EXPECT_EQ(polylines[0]->GetName(), "");
    const auto read = CTessarLayoutDatas::ofCurrentLayout(*again);
    // The layout's object is still there after DXF, but with its fields at their defaults, so the
    // layout has no cut.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CutViewKind, CTessarLayoutDatas::kNoCut);
}

} // namespace
