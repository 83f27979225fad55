/*
 * Checks how a polyline with a constant width is drawn and measured. One test reads pixels back
 * from the rendered frame, one renders into a canvas that counts corners, and one asks for the
 * extents without drawing. The corner test holds a round pad against a plain circle of the same
 * size in the same view, so it names no fixed number of corners.
 */
#include "Studio.h"

#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/display/canvas/Canvas.h"
#include "drawing/entities/polylines/OdDbPolyline.h"

using WidePolyline = Studio;

TEST_F(WidePolyline, IsMitredAndBrokenByItsLinetype)
{
    const auto polyline = OdDbPolyline::createObject();
    polyline->setCenterLine({{{{20, 20}}, {{140, 20}}, {{140, 80}}}});
    polyline->setConstantWidth(20);
    const OdDbObjectId id = add(polyline, kRed);
    // Lies beyond both legs, as one stops at x = 140 and the other starts at y = 20: only a mitre
    // reaching (150, 10) covers it.
    EXPECT_EQ(colourAt({148, 12, 0}), kRed);
    // The legs are 120 and 60 long. The mitre adds a 10 by 10 square outside, as much as the legs
    // share inside, so the area stays length times width.
    EXPECT_NEAR(countOf(device->frame(), kRed), 180 * 20, 360);

    const OdDbObjectId dashed = database->findOrAddSymbol(OdDb::kLinetypeTable, "Dashed");
    // A negative length is a gap: from x = 20 there is ink up to 40 and none up to 60.
    dashed.safeOpenForWrite<OdDbLinetypeTableRecord>()->edit().dashes = {{.length = 20}, {.length = -20}};
    edit(id)->setLinetype(dashed);
    EXPECT_EQ(colourAt({30, 27, 0}), kRed);
    EXPECT_EQ(colourAt({50, 27, 0}), kBlack);
    // On the centre line itself, where a gap must not leave a thin line either.
    EXPECT_EQ(colourAt({50, 20, 0}), kBlack);
}

namespace {

/// Counts the corners of what reaches the device.
class CornerCount final : public Canvas {
public:
    int ofLines = 0;
    int ofFills = 0;

    void polyline(std::span<const OdGePoint3d> points, const Pen&) override { ofLines += int(points.size()); }
    void fill(const Loops& loops, QRgb, FillKind) override { ofFills += int(loops.points.size()); }
    void triangle(const ColouredPoint&, const ColouredPoint&, const ColouredPoint&) override {}
    void dots(std::span<const ColouredPoint>, double) override {}
    void image(const Loops&, const QImage&, const QTransform&, int) override {}
    void pushClip(const Loops&) override {}
    void popClip() override {}
};

/// Two half turns, as boards draw their round pads.
OdSmartPtr<OdDbPolyline> donut(const OdGePoint2d& centre, double outerRadius, double width)
{
    // The width lies evenly about the centre line: outer radius 10 and width 10 give a radius of 5
    // and a band from 0 to 10.
    const double radius = outerRadius - width / 2;
    const auto polyline = OdDbPolyline::createObject();
    // A bulge is the tangent of a quarter of the turn, so 1 is a half turn.
    polyline->setCenterLine({{{centre - OdGeVector2d{radius, 0}, 1}, {centre + OdGeVector2d{radius, 0}, 1}}, true});
    polyline->setConstantWidth(width);
    return polyline;
}

} // namespace

TEST_F(WidePolyline, AnArcIsCutAsFinelyAsACircleOfItsSize)
{
    // Solid pads, whose inner edge is their centre, and rings, of a few pixels and of many.
    const struct {
        double outerRadius;
        double width;
        double zoom;
        int edges;
    } cases[] = {{10, 10, 1, 1}, {10, 2.5, 1, 2}, {40, 40, 1, 1}, {10, 10, 4, 1}, {40, 10, 1, 2}, {3, 1, 1, 2}};
    for (const auto& [outerRadius, width, zoom, edges] : cases) {
        SCOPED_TRACE(testing::Message() << outerRadius << " wide " << width << " at " << zoom);
        lookAt({100, 50, 0}, 100 / zoom);
        const OdDbObjectId pad = add(donut({100, 50}, outerRadius, width), kRed);
        CornerCount ofPad;
        device->render(ofPad);
        // Goes before the circle comes, or the second count would include both.
        edit(pad)->erase();
        const OdDbObjectId circle = addCircle({100, 50, 0}, outerRadius, kRed);
        CornerCount ofCircle;
        device->render(ofCircle);
        edit(circle)->erase();
        // Each edge runs round as the circle does, in two halves.
        EXPECT_NEAR(ofPad.ofFills, edges * ofCircle.ofLines, 4 * edges);
    }
}

TEST_F(WidePolyline, ReachesAsFarAsTheOuterEdgeOfItsArcs)
{
    // A quarter turn from 10 to 100 degrees, 4 wide round a radius of 20: it peaks at 90 degrees, between its ends.
    const double from = 10 * kPi / 180;
    const double to = 100 * kPi / 180;
    const auto arc = OdDbPolyline::createObject();
    arc->setCenterLine({{{OdGePoint2d{20 * std::cos(from), 20 * std::sin(from)}, std::tan((to - from) / 4)},
                         {OdGePoint2d{20 * std::cos(to), 20 * std::sin(to)}, 0}}});
    arc->setConstantWidth(4);
    const OdGeExtents3d box = arc->getGeomExtents();
    EXPECT_NEAR(box.max.y, 22, 1e-9);
    EXPECT_NEAR(box.max.x, 22 * std::cos(from), 1e-9);
    EXPECT_NEAR(box.min.x, 22 * std::cos(to), 1e-9);
    // The lowest point is on the inner edge at the start: 18 * sin 10° is 3.13, the outer edge
    // there is at 3.82.
    EXPECT_NEAR(box.min.y, 18 * std::sin(from), 1e-9);
}
