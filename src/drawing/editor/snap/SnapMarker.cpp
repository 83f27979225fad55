/*
 * Paints the sign of a snap mode round a point. Each sign is a set of strokes and perhaps a circle
 * in a square from -1 to 1, which the painter then scales to pixels.
 */
#include "drawing/editor/snap/SnapMarker.h"

#include <QPainter>

namespace {

/// From -1 to 1 each way, with Y downwards.
struct Sign {
    bool hasCircle;
    std::vector<QPolygonF> strokes;
};

QPolygonF stroke(std::initializer_list<QPointF> points)
{
    return QList<QPointF>(points);
}

Sign signOf(OdDb::OsnapMode mode)
{
    const std::vector cross{stroke({{-1, -1}, {1, 1}}), stroke({{-1, 1}, {1, -1}})};
    switch (mode) {
    case OdDb::kOsModeEnd:
        // drawPolyline does not close a shape, so closed outlines repeat their first point.
        return {false, {stroke({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}})}};
    case OdDb::kOsModeMid:
        return {false, {stroke({{0, -1}, {1, 1}, {-1, 1}, {0, -1}})}};
    case OdDb::kOsModeCen:
        return {true, {}};
    case OdDb::kOsModeNode:
        return {true, cross};
    case OdDb::kOsModeQuad:
        return {false, {stroke({{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}})}};
    case OdDb::kOsModeIntersec:
        return {false, cross};
    case OdDb::kOsModeIns:
        return {false,
                {stroke({{-1, -1}, {.3, -1}, {.3, -.3}, {1, -.3}, {1, 1}, {-.3, 1}, {-.3, .3}, {-1, .3}, {-1, -1}})}};
    case OdDb::kOsModePerp:
        return {false, {stroke({{-1, -1}, {-1, 1}, {1, 1}}), stroke({{-1, 0}, {0, 0}, {0, 1}})}};
    case OdDb::kOsModeTan:
        return {true, {stroke({{-1, -1}, {1, -1}})}};
    case OdDb::kOsModeNear:
        return {false, {stroke({{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, -1}})}};
    }
    // A mode without a sign draws nothing.
    return {};
}

} // namespace

void paintSnapMarker(QPainter& painter, OdDb::OsnapMode mode, const QPointF& centre, const QColor& colour)
{
    QPen pen(colour, 2);
    // Keeps the pen 2 pixels wide; otherwise the scale of 6 would make it 12.
    pen.setCosmetic(true);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Moving comes before scaling, so the centre is still in pixels.
    painter.translate(std::round(centre.x()), std::round(centre.y()));
    // Both operands are integers: 12 gives 6, but 13 would give 6 too.
    painter.scale(kSnapMarkerSize / 2, kSnapMarkerSize / 2);
    const Sign sign = signOf(mode);
    if (sign.hasCircle)
        painter.drawEllipse(QPointF(), 1, 1);
    for (const QPolygonF& line : sign.strokes)
        painter.drawPolyline(line);
    painter.restore();
}
