/*
 * Checks curve geometry by computing the same quantity in different ways or against closed
 * formulas. The helpers wrap circles and lines as OdGeCurve3d, so lengths, areas and intersections
 * of unlike shapes run through one table of cases. Bulged 2D segments are tested on their own,
 * since there an overlap yields points where whole curves yield none. Splines and sampled chords
 * reuse the points of kWave, whose y values rise and fall, which fixes the expected number of
 * crossings.
 */
#include "drawing/geometry/curves/OdGeCircArc3d.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"
#include "drawing/geometry/curves/OdGePolyline2d.h"

#include <gtest/gtest.h>

namespace {

OdGeCurve3d circle(const OdGePoint3d& center, double radius)
{
    // A full circle goes in as an elliptical arc, the same form the ellipse cases use.
    return OdGeCurve3d(OdGeCircArc3d{center, OdGeVector3d::kZAxis, radius}.asEllipArc());
}

OdGeCurve3d line(const OdGePoint3d& start, const OdGePoint3d& end)
{
    return OdGeCurve3d(OdGeLineSeg3d{start, end});
}

// The y values 0, 2, -1, 3, 0 pass y = 1 between each pair of neighbours, hence the four crossings
// expected of the spline.
const OdGePoint3dArray kWave{{0, 0, 0}, {1, 2, 0}, {4, -1, 0}, {5, 3, 0}, {9, 0, 0}};

} // namespace

TEST(Curves, MeasureLengthAndArea)
{
    // A bulge of 1 is a half circle, so the two ends of radius 1 add 2 pi to the straight 4 + 4
    // and pi to the area 4 x 2.
    const OdGePolyline2d slot{{{{0, 0}, 0}, {{4, 0}, 1}, {{4, 2}, 0}, {{0, 2}, 1}}, true};
    // With a middle weight of sqrt(0.5) this quadratic is an exact quarter of the unit circle.
    // Closed by its chord it encloses pi/4 less the triangle of 0.5.
    const OdGeNurbCurve3d quarter{2, {0, 0, 0, 1, 1, 1}, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, std::sqrt(0.5), 1}};
    const struct {
        OdGeCurve3d curve;
        double length;
        double area;
    } cases[] = {{slot.asCurve(), 8 + kTwoPi, 8 + kPi},
                 {slot.reversed().asCurve(), 8 + kTwoPi, -8 - kPi},
                 {OdGeCurve3d(OdGeEllipArc3d{{}, {2, 0, 0}, {0, 1, 0}}), 9.688448220547675, kTwoPi},
                 {OdGeCurve3d(quarter), kHalfPi, kPi / 4 - 0.5}};
    for (const auto& [curve, length, area] : cases) {
        EXPECT_NEAR(curve.length(), length, 1e-9);
        EXPECT_NEAR(curve.areaVector().z, area, 1e-9);
        // Goes from distance to parameter and back. Distances beyond either end must give no
        // parameter instead of being clamped.
        EXPECT_NEAR(curve.distAtParam(curve.paramAtDist(length * 0.7).value()), length * 0.7, 1e-9);
        EXPECT_FALSE(curve.paramAtDist(length + 1e-3));
        EXPECT_FALSE(curve.paramAtDist(-1e-3));
    }
    EXPECT_NEAR(slot.signedArea(), 8 + kPi, 1e-12);
    // The half circle centred on 4,1 reaches x = 5, past the vertices at x = 4.
    EXPECT_NEAR(slot.extents().max.x, 5, 1e-12);
}

TEST(Curves, FindEachIntersectionOnce)
{
    const OdGePoint3d far{5e9, 5e9, 0};
    // A shared stretch, as in the overlapping lines and the same circle, counts as no
    // intersection, and a tangent point counts once. The circles at 3,4 and the origin touch
    // because the centre distance 5 equals 1 + 4.
    const struct {
        const char* name;
        OdGeCurve3d a;
        OdGeCurve3d b;
        size_t count;
    } cases[] = {{"crossing lines", line({0, 0, 0}, {2, 2, 0}), line({0, 2, 0}, {2, 0, 0}), 1},
                 {"skew lines", line({0, 0, 0}, {2, 2, 0}), line({0, 2, 1}, {2, 0, 1}), 0},
                 {"overlapping lines", line({0, 0, 0}, {2, 0, 0}), line({0, 0, 0}, {2, 0, 0}), 0},
                 {"through the seam", line({-1e6, 0, 0}, {1e6, 0, 0}), circle({}, 1), 2},
                 {"tangent line", circle({}, 1), line({-3, 1, 0}, {2, 1, 0}), 1},
                 {"tangent circles", circle({}, 1), circle({3, 4, 0}, 4), 1},
                 {"the same circle", circle({}, 1), circle({}, 1), 0},
                 {"far circles", circle(far, 1000), circle(far + OdGeVector3d{700, 0, 0}, 1000), 2},
                 {"ellipse and circle", OdGeCurve3d(OdGeEllipArc3d{{}, {2, 0, 0}, {0, 1, 0}}), circle({}, 1.5), 4},
                 {"spline", OdGeCurve3d(OdGeNurbCurve3d::throughPoints(kWave)), line({-1, 1, 0}, {10, 1, 0}), 4}};
    for (const auto& [name, a, b, count] : cases) {
        EXPECT_EQ(a.intersectWith(b).size(), count) << name;
        EXPECT_EQ(b.intersectWith(a).size(), count) << name;
    }
    // Seen along z the skew lines cross at 1,1. The point returned lies on the curve asked, which
    // runs at z = 1.
    EXPECT_TRUE(cases[1].b.apparentIntersections(cases[1].a, OdGeVector3d::kZAxis).at(0).isEqualTo({1, 1, 1}));
}

TEST(Curves, BulgedSegmentsMeetWhereTheyCrossTouchOrOverlap)
{
    // Runs anticlockwise from -1,0 through 0,-1 to 1,0. The upper half of its circle must yield no
    // points.
    const OdGeSegment2d lowerHalf{{-1, 0}, {1, 0}, 1};
    EXPECT_TRUE(lowerHalf.intersectWith({{0, -5}, {0, 5}}).at(0).isEqualTo({0, -1}));
    EXPECT_EQ(lowerHalf.intersectWith({{0, -5}, {0, 5}}).size(), 1u);
    EXPECT_EQ(lowerHalf.intersectWith({{-3, -1}, {3, -1}}).size(), 1u);
    EXPECT_EQ(lowerHalf.intersectWith({{-1, -1}, {1, -1}, -1}).size(), 2u);
    // An overlap of two segments is reported by its two ends.
    EXPECT_EQ(lowerHalf.intersectWith(lowerHalf.between(0.25, 0.5)).size(), 2u);
    // 1,-1 lies off the arc. Its direction from the centre is 45 degrees into the 180 of the
    // reversed arc, hence 0.25.
    EXPECT_NEAR(lowerHalf.reversed().paramOf({1, -1}), 0.25, 1e-12);
}

TEST(Curves, AFittedSplinePassesItsPointsAndKeepsItsTangents)
{
    const OdGeNurbCurve3d spline = OdGeNurbCurve3d::throughPoints(kWave, {0, 1, 0}, {});
    ASSERT_TRUE(spline.isValid());
    for (size_t i = 0; i < kWave.size(); ++i)
        EXPECT_TRUE(spline.evalPoint(spline.spanParams().at(i)).isEqualTo(kWave[i]));
    // The length of the given tangent is kept as well as its direction.
    EXPECT_TRUE(spline.evalDerivative(0).isEqualTo({0, 1, 0}));

    OdGePoint3dArray ring = kWave;
    // Repeating the first point closes the ring, and the derivatives at the seam must then agree.
    ring.push_back(ring.front());
    const OdGeNurbCurve3d closed = OdGeNurbCurve3d::throughPoints(ring);
    EXPECT_TRUE(closed.evalDerivative(0).isEqualTo(closed.evalDerivative(closed.endParam())));
}

TEST(Curves, SamplesKeepWithinTheDeviation)
{
    constexpr double kDeviation = 0.01;
    // The axes are not perpendicular (their dot product is 20), so principal() has to find new
    // ones without moving the end point.
    const OdGeEllipArc3d sheared{{}, {5, 0, 0}, {4, 1, 1}, 1, 6};
    EXPECT_TRUE(sheared.principal().endPoint().isEqualTo(sheared.endPoint()));
    EXPECT_TRUE(sheared.principal().majorAxis.isPerpendicularTo(sheared.principal().minorAxis));
    for (const OdGeCurve3d& curve : {OdGeCurve3d(sheared), OdGeCurve3d(OdGeNurbCurve3d::throughPoints(kWave)),
                                     OdGeCurve3d(OdGeNurbCurve3d::uniform(kWave, 3, true))}) {
        const OdGeCurve3d chords = OdGeCurve3d::polyline(curve.samplePoints(kDeviation));
        EXPECT_LT(chords.pieces().size(), 100u);
        for (double param = 0; param < 1; param += 0.003) {
            const OdGePoint3d point = curve.evalPoint(param);
            // Leaves a fifth more than the deviation asked, 0.012 in place of 0.01.
            EXPECT_LT(chords.closestPointTo(point).distanceTo(point), kDeviation * 1.2);
            EXPECT_TRUE(curve.extents().grownBy(1e-3).contains(point));
        }
    }
}
