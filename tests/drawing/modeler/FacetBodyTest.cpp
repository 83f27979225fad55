/*
 * Checks solids made of flat faces by two properties: the mesh is closed, and the volume equals
 * one worked out by hand. Most tests extrude the same U-shaped profile, whose net area of 70 times
 * the height gives the expected figures. Cutting and intersecting must keep both properties, also
 * for planes lying on faces or through edges and for bodies far from the origin.
 */
#include "drawing/modeler/facet/FacetBody.h"

#include <gtest/gtest.h>

#include <map>

using namespace FacetModeler;

namespace {

Contour2D polygon(const OdGePoint2dArray& corners)
{
    Contour2D contour;
    for (const OdGePoint2d& corner : corners)
        contour.vertices.push_back({corner});
    return contour;
}

/// Every edge is used once each way.
bool isClosed(const Body& body)
{
    // Each edge is stored under its smaller index first. Going up counts 1 and going down -1, so
    // two neighbours with the same winding cancel. A body without triangles counts as closed,
    // which the cut that leaves nothing relies on.
    std::map<std::pair<int, int>, int> balance;
    for (const auto& [a, b, c] : body.triangleMesh().triangles) {
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)})
            balance[std::minmax(from, to)] += from < to ? 1 : -1;
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

/// A U of area 72 with a hole of area 2 in its foot, clockwise.
const Profile2D kProfile{polygon({{0, 0}, {0, 10}, {3, 10}, {3, 3}, {7, 3}, {7, 10}, {10, 10}, {10, 0}}),
                         polygon({{4, 1}, {6, 1}, {6, 2}, {4, 2}})};

TEST(FacetBody, ExtrusionsAreClosedAndFaceOutwards)
{
    // The extrusion leans by 1 in x, which leaves the volume at 70 x 5. For the downward one the
    // volume is positive only if the faces still point outwards.
    for (const double height : {5., -5.}) {
        const Body body = Body::extrusion(kProfile, {1, 0, height});
        EXPECT_TRUE(isClosed(body));
        EXPECT_NEAR(body.volume(), 350, 1e-9);
    }
    // Two half circles at 40 pieces to the circle give 40 side faces and two caps.
    const Body round = Body::extrusion({Contour2D{{{{-100, 0}, 1}, {{100, 0}, 1}}}}, {0, 0, 1}, {.minPerCircle = 40});
    EXPECT_EQ(round.faces().size(), 42);
    EXPECT_TRUE(Body::extrusion({polygon({{0, 0}, {1, 1}, {2, 2}})}, {0, 0, 1}).isEmpty());
}

TEST(FacetBody, CutsStayClosedWhereverThePlaneLies)
{
    // The part behind the plane, away from its normal, remains. Opposite normals at y = 3
    // therefore give 140 and 210, which add up to the whole 350. The last plane is z = x / 2: it
    // runs through the edges at x = 0 and x = 10 and halves the volume, as the profile is
    // symmetric about x = 5.
    const std::pair<OdGePlane, double> cases[] = {
        {{{0, 0, 2}, {0, 0, 1}}, 140},  // through the hole
        {{{0, 5, 0}, {0, -1, 0}}, 150}, // into two pieces
        {{{0, 3, 0}, {0, 1, 0}}, 140},  // along a face
        {{{0, 3, 0}, {0, -1, 0}}, 210},
        {{{5, 0, 0}, {1, 0, 0}}, 175},
        {{{0, 0, 5}, {0, 0, 1}}, 350},
        {{{0, 0, 0}, {0, 0, 1}}, 0},
        {{{0, 0, 0}, OdGeVector3d{-1, 0, 2}.normal()}, 175}, // through edges
    };
    for (const auto& [plane, volume] : cases) {
        const Body rest = Body::extrusion(kProfile, {0, 0, 5}).cutBy(plane);
        EXPECT_TRUE(isClosed(rest)) << volume;
        EXPECT_NEAR(rest.volume(), volume, 1e-9);
    }
}

TEST(FacetBody, ASlabSlopesARoofFarFromTheOrigin)
{
    // Applied from right to left: scaled by 1000, turned, then moved out to 5e9.
    const auto site = OdGeMatrix3d::translation({5e9, 5e9, 0}) * OdGeMatrix3d::rotation(0.3, OdGeVector3d::kZAxis) *
                      OdGeMatrix3d::scaling(1000);
    Body prism = Body::extrusion(kProfile, {0, 0, 25});
    // Turned upright about x and moved by 20, the slab covers the profile, and its top rises from
    // 4 to 6 across x. The mean height of 5 over the area of 70 gives 350, in units of 1000 cubed.
    Body slab = Body::extrusion({polygon({{0, 0}, {10, 0}, {10, 6}, {0, 4}})}, {0, 0, 40});
    slab.setColor(21);
    prism.transformBy(site);
    slab.transformBy(site * OdGeMatrix3d::translation({0, 20, 0}) *
                     OdGeMatrix3d::rotation(kHalfPi, OdGeVector3d::kXAxis));
    const Body roof = prism.intersectedWith(slab);
    EXPECT_TRUE(isClosed(roof));
    EXPECT_NEAR(roof.volume() / 1e9, 350, 1e-4);
    // The sloping face replaces the flat top one for one, and it is the one face that takes the
    // slab's colour. The slab's underside coincides with the prism's base and adds none.
    EXPECT_EQ(roof.faces().size(), prism.faces().size());
    EXPECT_EQ(std::ranges::count(roof.faces(), 21, &Body::Face::color), 1);
}

} // namespace
