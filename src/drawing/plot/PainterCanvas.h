// Draws on a QPainter as vectors: the road of printing when pictures are not wanted. Units are those of the painter.
#pragma once

#include "drawing/display/canvas/Canvas.h"

class QPainter;

class PainterCanvas final : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter) : m_painter(painter) {}
    ~PainterCanvas() override;

    void polyline(std::span<const OdGePoint3d> points, const Pen& pen) override;
    void fill(const Loops& loops, QRgb colour, FillKind kind) override;
    void triangle(const ColouredPoint& a, const ColouredPoint& b, const ColouredPoint& c) override;
    void dots(std::span<const ColouredPoint> centres, double size) override;
    void image(const Loops& loops, const QImage& picture, const QTransform& pictureToDevice, int alpha) override;
    void pushClip(const Loops& loops) override;
    void popClip() override;
    /// A view shows nothing beyond its frame; what it draws is only cut some dots further out.
    void beginView(const QRectF& rectangle, bool hidesByDepth) override;

private:
    void endView();

    QPainter& m_painter;
    int m_clips = 0;
    bool m_isViewClipped = false;
};
