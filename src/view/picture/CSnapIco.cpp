/*
 * Draws the coordinate icon over the picture, measured in pixels. paint() clips to the view and
 * chooses between the axes and the set square; both move the painter's origin to where the icon
 * stands, then turn vectors of the world into offsets from it with onScreen(). The matrix is taken
 * once, in the constructor, so an object serves the view as it stood then.
 */
#include "view/picture/CSnapIco.h"

#include "drawing/display/OdGsDevice.h"
#include "drawing/display/canvas/Colours.h"

#include <QPainter>

struct CSnapIco::Axis {
    OdGeVector3d direction;
    int colourIndex;
    /// The channels that stay full along its shaft.
    QRgb shaftColour;
    /// The strokes of its letter, from the tip of the axis.
    QList<QLineF> letter;
};

namespace {

// In pixels.
constexpr double kUnit = 20;
constexpr double kSheetUnit = 10;
constexpr double kLetterHalfWidth = 3;
constexpr double kLetterHalfHeight = 4;

constexpr int kCornerColour = 8;
constexpr int kWorldMarkColour = 6;
constexpr int kSheetColour = 133;
constexpr int kShaftShades[] = {0, 255, 126, 211, 18, 69, 111, 147, 178, 206};

/// The strokes are given from -1 to 1 each way, with Y upwards.
QList<QLineF> letter(QList<QLineF> strokes, double drop = 0)
{
    // Maps x to 3x + 6 and y to drop - 4y: a stroke from (-1, 1) to (1, -1) runs from (3, -4) to
    // (9, 4), right of the tip. A drop of 8 puts the letter 4 to 12 pixels below the tip.
    const QTransform placement(kLetterHalfWidth, 0, 0, -kLetterHalfHeight, 2 * kLetterHalfWidth, drop);
    for (QLineF& stroke : strokes)
        stroke = placement.map(stroke);
    return strokes;
}

} // namespace

CSnapIco::CSnapIco(const OdGsView& view, const OdDbUcs& ucs)
    : m_view(view), m_ucs(ucs), m_worldToEye(view.viewingMatrix())
{}

void CSnapIco::paint(QPainter& painter, bool isOnSheet) const
{
    if (m_view.isPerspective())
        return;
    // Clip, shift and pen must not reach what is painted after the icon.
    painter.save();
    painter.setClipRect(m_view.screenRect());
    painter.setRenderHint(QPainter::Antialiasing);
    if (isOnSheet)
        paintSetSquare(painter);
    else
        paintAxes(painter);
    painter.restore();
}

void CSnapIco::paintAxes(QPainter& painter) const
{
    // A view may reach beyond the device; the icon's place is sought in the part that shows.
    const QRectF visible = m_view.screenRect() & QRectF({}, m_view.device().size());
    const QPointF origin = m_view.worldToDevice(m_ucs.origin);
    const bool isAtOrigin = visible.adjusted(kUnit, 0, -kUnit, 0).contains(origin);
    const QPointF place = isAtOrigin ? origin : visible.bottomLeft() + QPointF(3 * kUnit, -3 * kUnit);
    // Half a pixel puts thin lines on pixel centres, where antialiasing does not smear them: 103.7
    // becomes 103.5.
    painter.translate(std::floor(place.x()) + 0.5, std::floor(place.y()) + 0.5);

    if (m_ucs.isWorld()) {
        // Bottom, right and top of a box of 8 pixels; the left side stays open.
        const QPointF mark[] = {{-4, 4}, {4, 4}, {4, -4}, {-4, -4}};
        painter.setPen(indexColour(isAtOrigin ? kWorldMarkColour : kCornerColour));
        painter.drawPolyline(mark, std::size(mark));
    }
    const Axis axes[] = {
        {m_ucs.xAxis, 1, 0xFF0000, letter({{-1, 1, 1, -1}, {1, 1, -1, -1}})},
        {m_ucs.yAxis, 3, 0x00FF00, letter({{-1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, -1}})},
        {m_ucs.zAxis(), 4, 0x00FFFF, letter({{-1, 1, 1, 1}, {1, 1, -1, -1}, {-1, -1, 1, -1}}, 2 * kLetterHalfHeight)},
    };
    for (const Axis& axis : axes) {
        // 60 pixels away when the axis lies flat on the screen, nearer as it turns towards the
        // viewer; the tail is 20 at most.
        const QPointF tip = onScreen(axis.direction * 3 * kUnit);
        painter.setPen(indexColour(isAtOrigin ? axis.colourIndex : kCornerColour));
        painter.drawLine(onScreen(axis.direction * -kUnit), tip);
        for (const QLineF& stroke : axis.letter)
            painter.drawLine(stroke.translated(tip));
        if (isAtOrigin)
            paintShaft(painter, axis);
    }
}

void CSnapIco::paintShaft(QPainter& painter, const Axis& axis) const
{
    // Ten flat faces of 36 degrees make up the round shaft, which has a radius of 2 pixels.
    const double step = kTwoPi / std::size(kShaftShades);
    const auto rim = [&](double face) {
        return axis.direction.perpVector().rotatedBy(face * step, axis.direction) * (kUnit / 10);
    };
    const QPointF length = onScreen(axis.direction * 3 * kUnit);
    painter.setPen(Qt::NoPen);
    for (size_t face = 0; face < std::size(kShaftShades); ++face) {
        // The middle of this face points away from the viewer. The faces that remain do not cover
        // each other, so their order does not matter.
        if ((m_worldToEye * rim(face + 0.5)).z < 0)
            continue;
        const QPointF a = onScreen(rim(face));
        const QPointF b = onScreen(rim(face + 1));
        const QPointF corners[] = {a, b, b + length, a + length};
        const int shade = kShaftShades[face];
        // The OR keeps the axis's own channels at 255 and shades the others: 126 with 0xFF0000
        // gives 255, 126, 126.
        painter.setBrush(QColor(qRgb(shade, shade, shade) | axis.shaftColour));
        painter.drawPolygon(corners, std::size(corners));
    }
}

void CSnapIco::paintSetSquare(QPainter& painter) const
{
    const auto at = [this](double x, double y) { return onScreen(OdGeVector3d{x, y, 0} * kSheetUnit); };
    painter.translate(m_view.screenRect().bottomLeft() + QPointF(3 * kSheetUnit + 0.5, 0.5 - 3 * kSheetUnit));
    painter.setPen(indexColour(kSheetColour));
    painter.drawPolygon(QList<QPointF>{at(0, 0), at(4, 0), at(0, 6.8)});
    painter.drawPolygon(QList<QPointF>{at(0, 0), at(1, 0), at(1, 1), at(0, 1)});

    // 10 / 0.7 rounds to 14 pixels, which makes the capitals about as tall as the small square.
    QFont font = painter.font();
    // Capitals are about seven tenths of a font's size.
    font.setPixelSize(qRound(kSheetUnit / 0.7));
    painter.setFont(font);
    painter.drawText(at(2.3, 0), "X");
    painter.drawText(at(0, 4), "Y");
}

QPointF CSnapIco::onScreen(const OdGeVector3d& vector) const
{
    const OdGeVector3d eye = m_worldToEye * vector;
    // Qt counts y downwards; the depth z is dropped.
    return {eye.x, -eye.y};
}

QColor CSnapIco::indexColour(int index) const
{
    return odIndexColor(index, !isDark(m_view.device().backgroundColor()));
}
