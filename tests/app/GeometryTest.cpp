#include "app/geometry/CPolygon.h"
#include "app/geometry/LatLonToUtm.h"
#include "app/geometry/SegmentIntersections.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/meshes/OdDbPolyFaceMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(LatLonToUtm, AgreesWithSurveyedPlacesToAMetre)
{
    struct Case {
        float latitude, longitude;
        int askedZone;
        UtmPosition expected;
    };
    for (const Case& place : {Case{0, 3, 0, {31, 500000, 0}}, Case{48.8566, 2.3522, 0, {31, 452483, 5411717}},
                              Case{-33.9, 18.4, 0, {34, 259583, 6245888}}}) {
        const UtmPosition position = LatLonToUtm(place.latitude, place.longitude, place.askedZone);
        EXPECT_EQ(position.zone, place.expected.zone);
        EXPECT_NEAR(position.easting, place.expected.easting, 1);
        EXPECT_NEAR(position.northing, place.expected.northing, 1);
    }
    EXPECT_NEAR(LatLonToUtm(48.8566, 2.35, 32).easting, 12355, 1);
    EXPECT_EQ(LatLonToUtm(0, 180).zone, 61);
    // A longitude that has gone round the earth, or is no number, still gives a zone.
    EXPECT_EQ(LatLonToUtm(0, 363).zone, 31);
    EXPECT_EQ(LatLonToUtm(0, 4e9f).zone, LatLonToUtm(0, std::remainder(4e9f, 360.0f)).zone);
    EXPECT_EQ(LatLonToUtm(0, std::numeric_limits<float>::quiet_NaN()).zone, 1);
}

TEST(CPolygon, CentroidIsOfTheAreaOnlyCounterClockwise)
{
    OdGePoint3dArray corners{{0, 0}, {10, 0}, {10, 1}, {1, 1}, {1, 10}, {0, 10}, {0, 0}};
    const CPolygon outline(corners);
    EXPECT_TRUE(outline.GetCentroid().isEqualTo({54.5 / 19, 54.5 / 19}));
    EXPECT_TRUE(outline.IsPointInside({0.5, 5}));
    EXPECT_FALSE(outline.IsPointInside({5, 5}));

    std::reverse(corners.begin(), corners.end());
    EXPECT_TRUE(CPolygon(corners).GetCentroid().isEqualTo({22.0 / 6, 22.0 / 6}));
}

TEST(SegmentIntersections, FindsInsideEdgeAndCornerButNotInThePlane)
{
    struct Case {
        OdGePoint3d start, end;
        OdGePoint3dArray expected;
    };
    for (const Case& segment : {Case{{1, 1, -5}, {1, 1, 5}, {{1, 1, 0}}}, Case{{2, 2, -5}, {2, 2, 5}, {{2, 2, 0}}},
                                Case{{4, 0, 0}, {9, 0, 0}, {{4, 0, 0}}}, Case{{5, 5, -5}, {5, 5, 5}, {}},
                                Case{{1, 1, 1}, {1, 1, 5}, {}}, Case{{-1, 1, 0}, {5, 1, 0}, {}}}) {
        OdGePoint3dArray points;
        IntersectTriangleSegment({{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}}, segment.start, segment.end, points);
        EXPECT_EQ(points, segment.expected);
    }
}

TEST(SegmentIntersections, GoesThroughBlocksToTheFacesOfAMesh)
{
    registerStandardClasses();
    const OdDbDatabasePtr database = createDrawing();
    const OdDbObjectId block = database->findOrAddSymbol(OdDb::kBlockTable, "Slab");
    const auto mesh = OdDbPolyFaceMesh::createObject();
    for (const OdGePoint3d& corner : OdGePoint3dArray{{0, 0}, {4, 0}, {4, 4}, {0, 4}})
        mesh->appendVertex(corner);
    mesh->appendFace({1, -2, 3, 4});
    block.safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(mesh);
    const auto reference = OdDbBlockReference::createObject();
    reference->setBlockTableRecord(block);
    reference->setPosition({100, 0, 3});

    // Through the diagonal, which both triangles have.
    const auto drill = OdDbLine::createObject();
    drill->setStartPoint({102, 2, 10});
    drill->setEndPoint({102, 2, -6});
    OdGePoint3dArray points;
    CollectSegmentIntersections(*reference, *drill, points);
    EXPECT_EQ(points, (OdGePoint3dArray{{102, 2, 3}}));
}
