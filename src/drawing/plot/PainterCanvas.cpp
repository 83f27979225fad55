/*
 * Draws the canvas primitives with a QPainter, dropping Z. A view and each clip pushed inside it
 * save the painter's state, and ending them restores it in reverse order; m_isViewClipped and
 * m_clips record what is still to be restored.
 */
#include "drawing/plot/PainterCanvas.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace {

QPainterPath pathOf(const Loops& loops, Qt::FillRule rule)
{
    QPainterPath path;
    path.setFillRule(rule);
    for (size_t loop = 0; loop < loops.size(); ++loop) {
        QPolygonF polygon;
        for (const OdGePoint3d& p : loops[loop])
            polygon << QPointF(p.x, p.y);
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    return path;
}

// The QColor constructor that takes a QRgb ignores alpha; fromRgba keeps it.
QColor colourOf(QRgb rgba)
{
    return QColor::fromRgba(rgba);
}

} // namespace

PainterCanvas::~PainterCanvas()
{
    endView();
}

void PainterCanvas::beginView(const QRectF& rectangle, bool /*hidesByDepth*/)
{
    endView();
    m_painter.save();
    // Intersecting keeps any clip already set on the painter.
    m_painter.setClipRect(rectangle, Qt::IntersectClip);
    m_isViewClipped = true;
}

void PainterCanvas::endView()
{
    // Clips left open sit above the view's state on the painter's stack, so they go first. With
    // nothing open the whole method does nothing, which lets beginView and the destructor call it
    // freely.
    while (m_clips > 0)
        popClip();
    if (std::exchange(m_isViewClipped, false))
        m_painter.restore();
}

void PainterCanvas::polyline(std::span<const OdGePoint3d> points, const Pen& pen)
{
    QPolygonF line;
    for (const OdGePoint3d& p : points)
        line << QPointF(p.x, p.y);
    QPen qpen(colourOf(pen.colour), pen.width);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    m_painter.setPen(qpen);
    m_painter.setBrush(Qt::NoBrush);
    // A polyline of one point draws nothing; drawPoint with the round cap leaves a dot as wide as
    // the pen.
    if (line.size() == 1)
        m_painter.drawPoint(line.front());
    else
        m_painter.drawPolyline(line);
}

void PainterCanvas::fill(const Loops& loops, QRgb colour, FillKind kind)
{
    // Winding keeps overlapping strokes of a glyph filled, while odd-even turns inner loops into
    // holes.
    m_painter.fillPath(pathOf(loops, kind == FillKind::Glyph ? Qt::WindingFill : Qt::OddEvenFill), colourOf(colour));
}

void PainterCanvas::triangle(const ColouredPoint& a, const ColouredPoint& b, const ColouredPoint& c)
{
    // One flat colour stands for the three corners, averaged channel by channel: 0, 90 and 255
    // give 115.
    const auto mean = [&](int shift) {
        return int(((a.colour >> shift & 0xFF) + (b.colour >> shift & 0xFF) + (c.colour >> shift & 0xFF)) / 3);
    };
    const QColor colour = QColor::fromRgba(qRgba(mean(16), mean(8), mean(0), mean(24)));
    const QPointF corners[] = {
        {a.position.x, a.position.y}, {b.position.x, b.position.y}, {c.position.x, c.position.y}};
    // Faces that meet would show a hair of the paper between them.
    m_painter.setPen(QPen(colour, 0));
    m_painter.setBrush(colour);
    m_painter.drawPolygon(corners, 3);
}

void PainterCanvas::dots(std::span<const ColouredPoint> centres, double size)
{
    for (const ColouredPoint& centre : centres)
        m_painter.fillRect(QRectF(centre.position.x - size / 2, centre.position.y - size / 2, size, size),
                           colourOf(centre.colour));
}

void PainterCanvas::image(const Loops& loops, const QImage& picture, const QTransform& pictureToDevice, int alpha)
{
    m_painter.save();
    // The loops are in device coordinates, so the clip has to be set before the picture's
    // transform is applied.
    m_painter.setClipPath(pathOf(loops, Qt::OddEvenFill), Qt::IntersectClip);
    m_painter.setOpacity(alpha / 255.0);
    m_painter.setTransform(pictureToDevice, true);
    m_painter.drawImage(QPointF(), picture);
    m_painter.restore();
}

void PainterCanvas::pushClip(const Loops& loops)
{
    m_painter.save();
    m_painter.setClipPath(pathOf(loops, Qt::OddEvenFill), Qt::IntersectClip);
    ++m_clips;
}

void PainterCanvas::popClip()
{
    // An unmatched pop would otherwise restore the state saved by beginView and lose the view's
    // clip.
    if (m_clips == 0)
        return;
    --m_clips;
    m_painter.restore();
}
