/*
 * Tests which input subdivision meshes refuse, how refining carries vertex colours through the
 * file formats, and how a polyface mesh explodes into faces. The tests share four corners, of
 * which the third is raised so that the quad is not flat.
 */
#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/meshes/OdDbFace.h"
#include "drawing/entities/meshes/OdDbPolyFaceMesh.h"
#include "drawing/entities/meshes/OdDbSubDMesh.h"
#include "drawing/formats/DrawingFile.h"

#include <gtest/gtest.h>

namespace {

const OdGePoint3dArray kCorners{{0, 0, 0}, {4, 0, 0}, {4, 4, 1}, {0, 4, 0}};

} // namespace

TEST(MeshEntities, AMeshRefusesWhatDoesNotFitIt)
{
    const auto mesh = OdDbSubDMesh::createObject();
    EXPECT_NE(mesh->subdDivideUp(), eOk);
    // The face list gives a corner count and then that many indices from 0. Here index 4 is past
    // the last of four vertices; in the next list a count of 4 is followed by only three indices.
    EXPECT_EQ(mesh->setSubDMesh(kCorners, {3, 0, 1, 4}), eInvalidInput);
    EXPECT_EQ(mesh->setSubDMesh(kCorners, {4, 0, 1, 2}), eInvalidInput);
    ASSERT_EQ(mesh->setSubDMesh(kCorners, {3, 0, 1, 2}, OdDbSubDMesh::kMaxLevel), eOk);
    EXPECT_NE(mesh->subdDivideUp(), eOk);
    // Colours must match the vertices in number, and the mesh has four vertices although its face
    // uses three.
    EXPECT_NE(mesh->setVertexColorArray({3, OdCmEntityColor()}), eOk);
}

TEST(MeshEntities, ARefinedMeshKeepsItsVertexColoursInEveryFormat)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto mesh = OdDbSubDMesh::createObject();
    mesh->setSubDMesh(kCorners, {3, 0, 1, 2, 3, 0, 2, 3}, 2);
    const auto red = OdCmEntityColor::fromRgb(255, 0, 0);
    mesh->setVertexColorArray({red, red, red, OdCmEntityColor::fromIndex(5)});
    mesh->subdDivideUp();
    mesh->subdRefine();
    // The level rises from 2 to 3 and is then turned into real faces. The first step splits a
    // triangle into 3 quads and the next two split each quad into 4, so two triangles give 2 * 3 *
    // 4 * 4 = 96.
    ASSERT_EQ(mesh->numOfFaces(), 96);
    ASSERT_EQ(mesh->subdLevel(), 0);
    ASSERT_EQ(mesh->getVertexColorArray().size(), mesh->getVertices().size());
    database->getModelSpaceId().openForWrite<OdDbBlockTableRecord>()->appendOdDbEntity(mesh);

    for (const OdDbFileFormat format : {OdDbFileFormat{OdDb::kDxf}, {OdDb::kDwg}, {OdDb::kDwg, OdDb::kR2000}}) {
        const OdDbDatabasePtr read = readDrawing(writeDrawing(*database, {format}).bytes).database;
        const auto copy = read->getOdDbObjectId(mesh->handle()).safeOpen<OdDbSubDMesh>();
        EXPECT_EQ(copy->getVertices(), mesh->getVertices());
        EXPECT_EQ(copy->getFaceArray(), mesh->getFaceArray());
        EXPECT_EQ(copy->getVertexColorArray(), mesh->getVertexColorArray());
    }
}

TEST(MeshEntities, APolyfaceMeshExplodesIntoItsSoundFaces)
{
    const auto mesh = OdDbPolyFaceMesh::createObject();
    for (const OdGePoint3d& corner : kCorners)
        mesh->appendVertex(corner);
    // Indices count from 1, a minus sign hides the edge that starts at that vertex, and 0 means no
    // fourth corner.
    mesh->appendFace({1, 2, -3, 0})->setColorIndex(3);
    // There is no vertex 99, so this face is left out and one part remains.
    mesh->appendFace({1, 99, 0, 0});

    OdDbEntityPtrArray parts;
    ASSERT_EQ(mesh->explode(parts), eOk);
    ASSERT_EQ(parts.size(), 1u);
    const auto face = odCast<OdDbFace>(parts[0]);
    EXPECT_EQ(face->colorIndex(), 3);
    // A triangle repeats its third corner as the fourth. The edge from there back to the first
    // corner is number 3, so the hidden mark of -3 shows up on it.
    EXPECT_EQ(face->corners()[3], kCorners[2]);
    EXPECT_TRUE(face->isEdgeVisibleAt(1));
    EXPECT_FALSE(face->isEdgeVisibleAt(3));
}
