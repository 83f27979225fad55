/*
 * Draws one of each of five solids and two bodies in a turned UCS, saves them as DWG and DXF, and
 * compares what is read back with what is still in memory. Boxes are compared for both kinds, and
 * volumes for the bodies. Pairing is by index, so the files must also keep the order of the
 * entities.
 */
#include "drawing/entities/solids/ExFmBody.h"
#include "drawing/entities/solids/OdDb3dSolid.h"
#include "drawing/formats/DrawingFile.h"
#include "program/ProgramTest.h"

namespace {

class SolidCommands : public ProgramTest {};

bool sameBox(const OdGeExtents3d& a, const OdGeExtents3d& b)
{
    // The tolerance is a millionth of the box's diagonal, so large and small shapes are held to
    // the same standard. As the comparison is strict, a box of no size matches nothing.
    return a.isValid() && a.min.distanceTo(b.min) + a.max.distanceTo(b.max) < 1e-6 * a.diagonal().length();
}

} // namespace

TEST_F(SolidCommands, SolidsAndBodiesSurviveSavingAndReopening)
{
    run("type _UCS 100,0,0 100,1,0 99,0,0\n"
        "type _3DBOX 0,0 10,20 5\ntype _3DSPHERE 50,50 5\ntype _3DCYLINDER 0,0 5 10\ntype _3DCONE 20,0 5 10\n"
        "type _3DTRUNCATEDCONE 40,0 5 10 2\ntype _BODY\ntype _RECTANGLE 0,60 10,70\ntype _BODYEXTRUSION Last 30\n"
        "save $SCRATCH/solids.dwg\nsave $SCRATCH/solids.dxf");
    const auto solids = entities<OdDb3dSolid>();
    const auto bodies = entities<ExFmBody>();
    // The counts are settled first, because the loops below index both lists together.
    ASSERT_EQ(solids.size(), 5);
    ASSERT_EQ(bodies.size(), 2);
    for (const char* name : {"solids.dwg", "solids.dxf"}) {
        SCOPED_TRACE(name);
        const OdDbDatabasePtr reopened = readDrawingFile(scratch(name)).database;
        const auto space = reopened->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
        const auto readSolids = space->entities<OdDb3dSolid>();
        const auto readBodies = space->entities<ExFmBody>();
        ASSERT_EQ(readSolids.size(), solids.size());
        ASSERT_EQ(readBodies.size(), bodies.size());
        for (size_t i = 0; i < solids.size(); ++i)
            EXPECT_TRUE(sameBox(readSolids[i]->getGeomExtents(), solids[i]->getGeomExtents())) << i;
        for (size_t i = 0; i < bodies.size(); ++i) {
            EXPECT_TRUE(sameBox(readBodies[i]->getGeomExtents(), bodies[i]->getGeomExtents())) << i;
            EXPECT_NEAR(readBodies[i]->bodies().at(0).volume(), bodies[i]->bodies().at(0).volume(), 1e-6);
        }
    }
    // The sample body stands on the world's origin whatever the UCS, and the extrusion rises from the world's plane.
    EXPECT_NEAR(bodies[0]->bodies().at(0).volume(), kPi * 100 * 100 * 1000, 0.01 * kPi * 100 * 100 * 1000);
    // The extrusion has to start exactly at the world's zero height.
    EXPECT_EQ(bodies[1]->getGeomExtents().min.z, 0);
}
