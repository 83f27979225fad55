/*
 * Checks seven kinds of curve entity under transforms, grip drags, measuring, exploding, spline
 * fitting and undo. The samples are built anew on each call of everyCurve, and tests that pick one
 * by position rely on its order: the arc has index 1 and the 3D polyline comes last. Expected
 * points come from the curve's own geometry or from a small shape whose lengths can be worked out
 * by hand. The last test leaves entities aside and compares arcs of extreme size with their boxes.
 */
#include "drawing/database/NewDrawing.h"
#include "drawing/database/sink/OdGiPrimitives.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbArc.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbEllipse.h"
#include "drawing/entities/curves/OdDbSpline.h"
#include "drawing/entities/polylines/OdDb2dPolyline.h"
#include "drawing/entities/polylines/OdDb3dPolyline.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/geometry/curves/OdGeCircArc3d.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const OdGeVector3d kTilted = OdGeVector3d{1, 2, -3}.normal();

// A line of length 4, a half circle and a line of length 3. A bulge is the tangent of a quarter of
// the swept angle, so -1 means 180 degrees clockwise: from (4, 0) round the centre (4, -1) through
// (5, -1) to (4, -2). The shape lies 7 along the tilted normal.
FlatPolyline hook()
{
    return {{{{0, 0}}, {{4, 0}, -1}, {{4, -2}}, {{1, -2}}}, kTilted, 7};
}

std::vector<OdSmartPtr<OdDbCurve>> everyCurve()
{
    const auto circle = OdDbCircle::createObject();
    circle->setCircArc({{1, 2, 3}, kTilted, 4});
    const auto arc = OdDbArc::createObject();
    // Runs from angle 5 through zero to 1, a sweep of 2 * pi - 4 or about 2.28, so code that
    // expects the end angle to be the larger one fails on it.
    arc->setCircArc({{1, 2, 3}, OdGeVector3d::kZAxis, 4, 5, 1});
    const auto ellipse = OdDbEllipse::createObject();
    // The two vectors after the centre are not perpendicular, as their dot product is -2, so they
    // are not the major and minor axes themselves.
    ellipse->setEllipArc({{1, 2, 3}, {3, 1, 0}, {-1, 1, 1}, 1, 4});
    const auto spline = OdDbSpline::createObject();
    spline->setFitData({{0, 0, 0}, {1, 2, 0}, {4, -1, 2}, {5, 3, 0}});
    const auto light = OdDbPolyline::createObject();
    light->setShape(hook());
    const auto heavy = OdDb2dPolyline::createObject();
    heavy->setShape(hook());
    const auto spatial = OdDb3dPolyline::createObject();
    for (const OdGePoint3d& point : spline->fitPoints())
        spatial->appendVertex(point);
    return {circle, arc, ellipse, spline, light, heavy, spatial};
}

// Holds for a point anywhere on the curve and says nothing about the curve's extent, which is why
// the transform test compares lengths as well.
void expectOn(const OdDbCurve& curve, const OdGePoint3d& point)
{
    EXPECT_NEAR(curve.getClosestPointTo(point)->distanceTo(point), 0, 1e-8) << curve.isA()->name().toStdString();
}

} // namespace

TEST(CurveEntities, ATransformedCopyRunsThroughTheTransformedPoints)
{
    // The last matrix turns first and then scales by -3, 1 and 2, so it mirrors and distorts at
    // once.
    const OdGeMatrix3d matrices[] = {OdGeMatrix3d::rotation(1, kTilted, {5, 0, 1}) * OdGeMatrix3d::scaling(2.5),
                                     OdGeMatrix3d::mirroring({{3, 0, 0}, OdGeVector3d{1, 1, 0}.normal()}),
                                     OdGeMatrix3d::mirroring({{0, 0, 1}, OdGeVector3d::kZAxis}),
                                     OdGeMatrix3d::scaling(OdGeVector3d{-3, 1, 2}) *
                                         OdGeMatrix3d::rotation(0.5, OdGeVector3d::kZAxis)};
    for (const auto& curve : everyCurve()) {
        for (const OdGeMatrix3d& matrix : matrices) {
            // A circle stretched unevenly is no longer a circle, so the cast asks for a curve of
            // whatever class.
            const auto copy = odCast<OdDbCurve>(curve->getTransformedCopy(matrix));
            ASSERT_TRUE(copy) << curve->isA()->name().toStdString();
            const OdGeCurve3d expected = curve->geometry().transformedBy(matrix);
            EXPECT_NEAR(copy->length(), expected.length(), 1e-6);
            // The step 0.125 is exact in binary, so share reaches 1 itself and nine points are
            // tested, both ends included.
            for (double share = 0; share <= 1; share += 0.125)
                expectOn(*copy, expected.evalPoint(share * expected.endParam()));
        }
    }
}

TEST(CurveEntities, AMirroredArcStillFacesUpAndASquashedOneIsRefused)
{
    const auto arc = odCast<OdDbArc>(everyCurve()[1]);
    // Mirroring x takes an angle a to pi - a and reverses the run. To keep its normal up, the arc
    // from 5 to 1 has to become one from pi - 1 to pi - 5, with start and end exchanged.
    ASSERT_EQ(arc->transformBy(OdGeMatrix3d::mirroring({{}, OdGeVector3d::kXAxis})), eOk);
    EXPECT_EQ(arc->normal(), OdGeVector3d::kZAxis);
    EXPECT_EQ(arc->transformBy(OdGeMatrix3d::scaling(OdGeVector3d{2, 1, 1})), eCannotScaleNonUniformly);
    EXPECT_EQ(arc->transformBy(OdGeMatrix3d::scaling(0)), eDegenerateGeometry);
    // Neither refused transform may have changed the arc.
    EXPECT_DOUBLE_EQ(arc->radius(), 4);
}

TEST(CurveEntities, ADraggedGripEndsWhereItWasDropped)
{
    for (size_t kind = 0; kind < everyCurve().size(); ++kind) {
        const auto curve = everyCurve()[kind];
        const int grip = curve->isKindOf(OdDbEllipse::desc()) ? 0 : 1;
        const OdGePoint3dArray before = curve->getGripPoints();
        // A quarter of the gap between the two grips, so the drag is in proportion to the curve
        // and does not bring them together.
        const OdGeVector3d offset = (before[1] - before[0]) / 4;
        curve->moveGripPointsAt({grip}, offset);
        EXPECT_NEAR(curve->getGripPoints()[grip].distanceTo(before[grip] + offset), 0, 1e-9) << kind;
    }
}

TEST(CurveEntities, APolylineMeasuresAlongItsArcsAndExplodesIntoThem)
{
    const auto polyline = OdDbPolyline::createObject();
    polyline->setShape(hook());
    // Parameters count segments, so 2 is the end of the half circle, after 4 + pi.
    EXPECT_NEAR(*polyline->getDistAtParam(2), 4 + kPi, 1e-12);
    // Half way round the arc lies its outermost point, (5, -1) at height 7 in the plane's
    // coordinates, which getEcs takes to world coordinates.
    EXPECT_TRUE(polyline->getPointAtDist(4 + kHalfPi)->isEqualTo(polyline->getEcs() * OdGePoint3d{5, -1, 7}));
    // The whole length is 4 + pi + 3, so this distance lies 0.01 past the end and has no point.
    // Vertex indices run from 0 to 3, so 4 throws.
    EXPECT_FALSE(polyline->getPointAtDist(7.01 + kPi));
    EXPECT_THROW(polyline->getPointAt(4), OdError);

    OdDbEntityPtrArray parts;
    ASSERT_EQ(polyline->explode(parts), eOk);
    ASSERT_EQ(parts.size(), 3u);
    for (size_t i = 0; i < parts.size(); ++i)
        expectOn(*odCast<OdDbCurve>(parts[i]), *polyline->getPointAtParam(i + 0.3));
}

TEST(CurveEntities, ASplineFitKeepsItsFrameAndIsUndone)
{
    const OdDbDatabasePtr database = createDrawing();
    const OdDbObjectId id =
        database->getModelSpaceId().openForWrite<OdDbBlockTableRecord>()->appendOdDbEntity(everyCurve().back());
    const OdGePoint3dArray frame = id.open<OdDb3dPolyline>()->vertexPositions();
    // A new record after the append, so that undo takes back the fit alone and the polyline stays
    // in the drawing.
    database->startUndoRecord();
    id.openForWrite<OdDb3dPolyline>()->splineFit(*database);

    const OdGePoint3dArray fitted = id.open<OdDb3dPolyline>()->vertexPositions();
    ASSERT_EQ(fitted.size(), 9u);
    EXPECT_TRUE(fitted.back().isEqualTo(frame.back()));
    // The middle of the cubic Bezier curve over the four frame points, (p0 + 3 * p1 + 3 * p2 + p3)
    // / 8: for x that is (0 + 3 + 12 + 5) / 8 = 2.5.
    EXPECT_TRUE(fitted[4].isEqualTo({2.5, 0.75, 0.75}));
    EXPECT_EQ(id.open<OdDb3dPolyline>()->getGripPoints(), frame);
    database->undo();
    EXPECT_EQ(id.open<OdDb3dPolyline>()->vertexPositions(), frame);
}

TEST(CurveEntities, AnArcOfAnySizeLiesWithinItsExtents)
{
    // The view takes what lies within a box as wholly shown: a point outside made a pixel index out of range.
    const OdGiArc arcs[] = {
        OdGiArc::circular({6.4e-145, 1.75e-292, 0}, 3.08e-282),
        OdGiArc::circular({1e15, -1e15, 0}, 1e20, kTilted),
        {{1, 2, 3}, {3e-200, 1e-200, 0}, {-1e-200, 3e-200, 1e-200}, 1, 4},
        {{0, 0, 0}, {1e200, 0, 1e200}, {0, 1e200, 0}, 5, -2},
    };
    // Plain squaring fails at these sizes: 1e200 squared overflows and 3e-200 squared becomes
    // zero. In the first arc the radius vanishes in the rounding of the centre's x.
    for (const OdGiArc& arc : arcs) {
        const OdGeExtents3d box = arc.extents();
        // The slack follows the axes and not the centre, so it stays in proportion to the arc at
        // 1e-200 as at 1e200.
        double slack = 0;
        for (int axis = 0; axis < 3; ++axis)
            slack = std::max({slack, 1e-9 * std::abs(arc.xAxis[axis]), 1e-9 * std::abs(arc.yAxis[axis])});
        for (int step = 0; step <= 64; ++step) {
            const OdGePoint3d point = arc.pointAt(arc.start + arc.sweep * step / 64);
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(point[axis], box.min[axis] - slack) << axis << " at " << step;
                EXPECT_LE(point[axis], box.max[axis] + slack) << axis << " at " << step;
            }
        }
    }
}
