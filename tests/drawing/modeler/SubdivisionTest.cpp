/*
 * Checks Catmull-Clark subdivision on a cube and a lone triangle with results worked out by hand.
 * A subdivided mesh holds the old vertices first, then a point for each edge, then one for each
 * face, and the tests index into that order.
 */
#include "drawing/modeler/mesh/Subdivision.h"
#include "drawing/modeler/mesh/MeshEdges.h"

#include <gtest/gtest.h>

namespace {

SubdivisionMesh cube()
{
    // Each face is its corner count followed by that many vertex indices.
    return {{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
            {4, 0, 3, 2, 1, 4, 4, 5, 6, 7, 4, 0, 1, 5, 4, 4, 1, 2, 6, 5, 4, 2, 3, 7, 6, 4, 3, 0, 4, 7},
            {},
            {}};
}

} // namespace

TEST(Subdivision, RoundsACubeAsCatmullAndClarkDo)
{
    const SubdivisionMesh smooth = subdivide(cube());
    // 8 corners, 12 edge points and 6 face points. The 24 quads have 96 sides, each shared by two,
    // hence 48 edges.
    ASSERT_EQ(smooth.vertices.size(), 26u);
    ASSERT_TRUE(isValidFaceList(smooth.faces, 26));
    EXPECT_EQ(MeshEdges(smooth.faces, 26).edges().size(), 48u);
    // For a corner where three faces meet, the face points average 1/3 and the edge midpoints 2/3,
    // so it moves to (1/3 + 2 * 2/3) / 3 = 5/9.
    EXPECT_TRUE(smooth.vertices[6].isEqualTo({5. / 9, 5. / 9, 5. / 9}));
    // The first edge point averages the edge's two ends and the two adjoining face points: (-1 - 1
    // - 1 + 0) / 4 = -0.75.
    EXPECT_TRUE(smooth.vertices[8].isEqualTo({0, -0.75, -0.75}));
}

TEST(Subdivision, CreasesHoldForAsManyLevelsAsTheirSharpness)
{
    SubdivisionMesh mesh = cube();
    const MeshEdges edges(mesh.faces, 8);
    // Every edge of the cube gets sharpness 2. Two levels use it up with the corner unmoved, and
    // the third starts to round it.
    for (const auto& [from, to] : edges.edges())
        mesh.creases.push_back({from, to, 2});
    mesh = subdivide(subdivide(mesh));
    EXPECT_EQ(mesh.vertices[6], (OdGePoint3d{1, 1, 1}));
    EXPECT_LT(subdivide(mesh).vertices[6].x, 1);
}

TEST(Subdivision, ALoneTriangleKeepsItsCornersAndBlendsItsColours)
{
    const SubdivisionMesh mesh = subdivide(
        {{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}, {3, 0, 1, 2}, {}, {qRgb(240, 0, 0), qRgb(0, 240, 0), qRgb(0, 0, 240)}});
    // Open edges hold the corner in place. The last vertex is the face point, and its colour is
    // the mean of the three corners, 240 / 3 = 80 in each channel.
    EXPECT_EQ(mesh.vertices[1], (OdGePoint3d{3, 0, 0}));
    EXPECT_EQ(mesh.vertices.back(), (OdGePoint3d{1, 1, 0}));
    EXPECT_EQ(mesh.vertexColors.at(6), qRgb(80, 80, 80));
}
