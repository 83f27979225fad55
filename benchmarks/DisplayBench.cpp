/*
 * Measures frames of the reference drawing through QPainter and through OpenGL, each against a
 * bare draw of the same segments, so that the ratio shows what the display adds to plain line
 * drawing. Further ratios compare a drag and a close view with the full frame. A second case moves
 * the cursor over a small and a large drawing, to show whether the cost grows with the number of
 * entities.
 */
#include "Bench.h"
#include "ReferenceDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/display/canvas/Canvas.h"
#include "drawing/display/raster/OpenGlRasterizer.h"
#include "drawing/entities/curves/OdDbLine.h"

#include <QPainter>

namespace {

using Driver = OdGsDevice::Driver;

constexpr QSize kScreen{1600, 1000};
constexpr OdGeExtents3d kWholeDrawing{{0, 0, 0}, {10'000, 7'000, 0}};
constexpr int kRuns = 15;

/// Keeps the segments of a picture, as a bare draw would be given them.
struct SegmentList final : Canvas {
    // The same segments in two forms: `lines` for QPainter, and `ends`, two vertices a segment,
    // for OpenGL.
    std::vector<QLineF> lines;
    std::vector<RasterVertex> ends;

    void polyline(std::span<const OdGePoint3d> points, const Pen& pen) override
    {
        // Four points give three lines and six ends, inner points being listed twice. Starting at
        // 1 means that an empty or single-point polyline adds nothing.
        for (size_t i = 1; i < points.size(); ++i) {
            lines.emplace_back(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
            for (const OdGePoint3d& end : points.subspan(i - 1, 2))
                ends.push_back({float(end.x), float(end.y), 0, pen.colour});
        }
    }
    // The remaining kinds are dropped, so the bare draw consists of line segments alone.
    void fill(const Loops&, QRgb, FillKind) override {}
    void triangle(const ColouredPoint&, const ColouredPoint&, const ColouredPoint&) override {}
    void dots(std::span<const ColouredPoint>, double) override {}
    void image(const Loops&, const QImage&, const QTransform&, int) override {}
    void pushClip(const Loops&) override {}
    void popClip() override {}
};

double bareDrawSeconds(OdGsDevice& device)
{
    SegmentList segments;
    device.render(segments);
    QImage picture(kScreen, QImage::Format_RGB32);
    // A null rasterizer selects the QPainter branch below.
    const std::unique_ptr<Rasterizer> openGl = device.driver() == Driver::OpenGL ? createOpenGlRasterizer() : nullptr;
    const auto draw = [&] {
        picture.fill(Qt::black);
        if (openGl) {
            // The picture is moved into the rasterizer and must be taken back from `end`, or the
            // next run would have no image to fill.
            openGl->begin(std::move(picture), qRgb(0, 0, 0));
            openGl->clearDepth();
            openGl->drawLines(segments.ends);
            picture = openGl->end();
        } else {
            QPainter painter(&picture);
            painter.setPen(QPen(Qt::white, 0));
            painter.drawLines(segments.lines.data(), int(segments.lines.size()));
        }
    };
    return secondsOf(draw, kRuns);
}

std::unique_ptr<OdGsLayoutHelper> deviceFor(const OdDbDatabase& drawing, Driver driver)
{
    auto device = std::make_unique<OdGsLayoutHelper>(drawing, driver);
    device->onSize(kScreen);
    device->activeView().zoomExtents(kWholeDrawing);
    return device;
}

double frameSeconds(OdGsDevice& device)
{
    const auto draw = [&] {
        // Without this, a repeated run could reuse what the previous frame drew.
        device.invalidate();
        device.frame();
    };
    return secondsOf(draw, kRuns);
}

void measureFrames(const OdDbDatabase& drawing, Driver driver, const QString& name)
{
    const auto device = deviceFor(drawing, driver);
    // The device may end up with another driver than the one asked for. Its figures would then
    // carry the wrong name, so none are printed.
    if (device->driver() != driver)
        return;
    // Timed once, since a second run would no longer be a first frame.
    reportTime(name + ": first frame", secondsOf([&] { device->frame(); }), 1.0);
    const double full = frameSeconds(*device);
    report(name + ": full frame / bare draw of its segments", full / bareDrawSeconds(*device), 1.5);

    OdDbObjectIdArray dragged = drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entityIds();
    dragged.resize(50'000);
    OdGsView& view = device->activeView();
    view.setDragged(dragged, OdGeMatrix3d::translation({100, 100, 0}));
    report(name + ": dragging 50,000 entities / full frame", secondsOf([&] { device->frame(); }, kRuns) / full, 1.0);
    // The drag must end before the next figure, which is about zooming only.
    view.setDragged({});

    // A tenth of the width and of the height is a hundredth of the area.
    view.zoom(10);
    report(name + ": 1 % of the area / full frame", frameSeconds(*device) / full, 0.1);
}

/// What the display does for a mouse move: it finds what to snap to, and paints a rubber band. The view has the same
/// number of entities under the cursor whatever the drawing's size.
double mouseMoveSeconds(int entities)
{
    const auto device = deviceFor(*referenceDrawing(entities), Driver::Painter);
    OdGsView& view = device->activeView();
    // 10,000 entities give a factor of 1 and 1,000,000 give 10, which shows a hundredth of the
    // area and so again about 10,000 entities.
    view.zoom(std::sqrt(entities / 10'000.0));
    const auto band = OdDbLine::createObject();
    view.add(band.get());
    const auto moveAcross = [&] {
        // 200 moves along the middle of the screen, from x = 100 to 1493.
        for (int x = 100; x < 1500; x += 7) {
            view.entitiesNear({double(x), 500}, 10);
            band->setEndPoint(view.deviceToWorld({double(x), 500}));
            device->frame();
        }
    };
    const double seconds = secondsOf(moveAcross, kRuns);
    // The first scene has to be drawn and is subtracted. It falls in the first timed run, which
    // the best of 15 leaves out if it is slower.
    report(QString("scenes drawn again by mouse moves among %1 entities").arg(entities), device->sceneCount() - 1, 0,
           "");
    return seconds;
}

} // namespace

BENCHMARK(display)
{
    const OdDbDatabasePtr drawing = referenceDrawing();
    measureFrames(*drawing, Driver::Painter, "QPainter");
    measureFrames(*drawing, Driver::OpenGL, "OpenGL");
}

BENCHMARK(overlay)
{
    const double amongFew = mouseMoveSeconds(10'000);
    report("a mouse move among 1,000,000 entities / among 10,000", mouseMoveSeconds(1'000'000) / amongFew, 2);
}
