/*
 * Checks the projection to map coordinates, the polygon centroid and the meeting points of
 * segments with triangles against results worked out beforehand. Most tests pass plain numbers to
 * the functions; the last builds a mesh inside a block, so the search has to carry points through
 * the block's placement. Found points are compared as whole lists, so a duplicate fails as surely
 * as a missing point.
 */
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

TEST(LatLonToUtm, AgreesWithTheProjectionToTheCentimetre)
{
    // References from an independent implementation of the projection (the exact series), to a tenth of a millimetre.
    struct Case {
        double latitude, longitude;
        // Zero leaves the zone to the function: longitude 18.4 gives floor((18.4 + 180) / 6) + 1 =
        // 34. Another number forces that zone, as for 6.001, which by itself would fall in 32.
        int askedZone;
        UtmPosition expected;
    };
    const Case places[] = {
        {0, 3, 0, {31, 500000, 0}},
        {48.8566, 2.3522, 0, {31, 452482.5327, 5411717.1769}},
        {-33.9, 18.4, 0, {34, 259583.2217, 6245888.0454}},
        {45, 5.999, 0, {31, 736367.2107, 4987326.5844}},
        {45, 6.001, 31, {31, 736524.8415, 4987332.4259}},
        {70, 20, 0, {34, 461830.2177, 7766186.1514}},
        {-45, 170, 0, {59, 421184.6971, 5016563.2317}},
        {-0.5, -70.2, 0, {19, 366465.2676, 9944722.7586}},
        {84, 0.5, 0, {31, 470833.8039, 9328726.7551}},
        {48.8566, 2.35, 32, {32, 12355.3561, 5432870.8804}},
        // A survey a metre across: single precision could not tell these apart.
        {43.6, 1.44, 0, {31, 374090.3990, 4828629.4958}},
        {43.6, 1.44002, 0, {31, 374092.0132, 4828629.4655}},
        {43.60001, 1.44001, 0, {31, 374091.2270, 4828630.5913}},
        {43.60002, 1.44, 0, {31, 374090.4407, 4828631.7171}},
        {43.60002, 1.44002, 0, {31, 374092.0549, 4828631.6867}},
    };
    for (const Case& place : places) {
        const UtmPosition position = LatLonToUtm(place.latitude, place.longitude, place.askedZone);
        EXPECT_EQ(position.zone, place.expected.zone) << place.latitude << ' ' << place.longitude;
        EXPECT_NEAR(position.easting, place.expected.easting, 0.01) << place.latitude << ' ' << place.longitude;
        EXPECT_NEAR(position.northing, place.expected.northing, 0.01) << place.latitude << ' ' << place.longitude;
    }
    EXPECT_EQ(LatLonToUtm(0, 180).zone, 61);
    // A longitude that has gone round the earth, or is no number, still gives a zone.
    EXPECT_EQ(LatLonToUtm(0, 363).zone, 31);
    // 4e9 does not fit a 32-bit int, so whole turns must come off while the value is still a
    // double; 40 degrees remain, which is zone 37.
    EXPECT_EQ(LatLonToUtm(0, 4e9).zone, LatLonToUtm(0, std::remainder(4e9, 360.0)).zone);
    EXPECT_EQ(LatLonToUtm(0, std::numeric_limits<double>::quiet_NaN()).zone, 1);
}

TEST(CPolygon, CentroidIsOfTheAreaOnlyCounterClockwise)
{
    // An L of two strips, 10 by 1 and 1 by 9: area 19, first moment 10 * 5 + 9 * 0.5 = 54.5 about
    // either axis. The point 5,5 is within its bounding box but outside the L.
    OdGePoint3dArray corners{{0, 0}, {10, 0}, {10, 1}, {1, 1}, {1, 10}, {0, 10}, {0, 0}};
    const CPolygon outline(corners);
    EXPECT_TRUE(outline.GetCentroid().isEqualTo({54.5 / 19, 54.5 / 19}));
    EXPECT_TRUE(outline.IsPointInside({0.5, 5}));
    EXPECT_FALSE(outline.IsPointInside({5, 5}));

    // Clockwise, the result is the mean of the six distinct corners instead: (10 + 10 + 1 + 1) /
    // 6.
    std::reverse(corners.begin(), corners.end());
    EXPECT_TRUE(CPolygon(corners).GetCentroid().isEqualTo({22.0 / 6, 22.0 / 6}));
}

TEST(SegmentIntersections, FindsInsideEdgeAndCornerButNotInThePlane)
{
    struct Case {
        OdGePoint3d start, end;
        OdGePoint3dArray expected;
    };
    // The point 2,2 lies on the side x + y = 4. The segment from z 1 to 5 would hit only if
    // extended. Of the two segments lying in the plane, one yields the corner it starts from, the
    // other crosses the inside and yields nothing.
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
    // The point 2,2 of the block lands at 102,2 and height 3. Both triangles of the face contain
    // it, yet it may be reported once only.
    CollectSegmentIntersections(*reference, *drill, points);
    EXPECT_EQ(points, (OdGePoint3dArray{{102, 2, 3}}));
}
