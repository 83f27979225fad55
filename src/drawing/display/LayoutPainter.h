// Paints the views of a device on a canvas: each in its place and within its edge, with the sheet, the backgrounds and
// the borders that go with them.
#pragma once

#include "drawing/display/OdGsDevice.h"
#include "drawing/display/canvas/Canvas.h"

class Scene;
class SceneRenderer;

class LayoutPainter {
public:
    /// The canvas shows `part` of the device's surface, which has `pixelRatio` pixels to each of the device's.
    LayoutPainter(const OdGsDevice& device, Canvas& canvas, const QRect& part, double pixelRatio);

    /// What the canvas should be filled with first.
    static QRgb surroundOf(const OdGsDevice& device);

    void drawScene();
    void drawHighlighted();
    void drawHovered();
    void drawTemporaries();

private:
    QPointF onCanvas(const QPointF& pixel) const { return pixel * m_pixelRatio - m_part.topLeft(); }
    QRectF rectOf(const OdGsView& view) const;
    QRectF wholeCanvas() const { return {QPointF(), m_part.size()}; }
    /// Cut down to what the canvas can take.
    Loops loopsOf(const QPolygonF& pixels) const;

    /// Calls `draw(renderer, scene)` with the canvas set up for the view.
    template <class Draw>
    void inView(const OdGsView& view, const RenderOptions& options, Draw draw);
    void drawView(const OdGsView& view);
    void drawEntities(const OdGsView& view, const OdDbObjectIdArray& ids, const RenderOptions& options,
                      const OdGeMatrix3d& transform = {});
    RenderOptions highlightOptions(const OdGsView& view, QRgb colour) const;
    void drawGradient(const OdGsGradient& gradient, const QRectF& rectangle);
    void drawSheet(const OdGsDevice::Sheet& sheet);
    void drawBorders();

    const OdGsDevice& m_device;
    Canvas& m_canvas;
    QRect m_part;
    double m_pixelRatio;
};
