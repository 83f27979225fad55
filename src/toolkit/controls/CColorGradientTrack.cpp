/*
 * Keeps the marker as a pixel and converts it to or from a value only on request, so pixel 1
 * stands for the minimum and the right end for the maximum. Changes from the mouse and from code
 * meet in SetPosition, which alone stores, repaints and signals.
 */
#include "toolkit/controls/CColorGradientTrack.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr QSize kSize{376, 34};
constexpr int kMarkerHeight = 8;
constexpr int kMarkerHalfWidth = 5;
} // namespace

CColorGradientTrack::CColorGradientTrack(const QColor& fullColor, QWidget* parent)
    : QWidget(parent), m_fullColor(fullColor)
{
    setFixedSize(kSize);
}

void CColorGradientTrack::SetPosition(int x, bool notify)
{
    x = std::clamp(x, 1, width() - 1);
    // An unchanged position emits nothing, so a handler that sets the same position again starts
    // no loop.
    if (x == m_position)
        return;
    m_position = x;
    update();
    if (notify)
        emit moved(x);
}

void CColorGradientTrack::SetValue(int value, int minimum, int maximum, bool notify)
{
    // Rounded up, because GetValue rounds down and must give the same value back.
    const int range = maximum - minimum;
    // Needs maximum above minimum, and gives the value back exactly while the range is no larger
    // than span(). For 100 in 0 to 255 with a span of 374: 37654 / 255 = 147, so position 148, and
    // back 147 * 255 / 374 = 100.
    SetPosition(((value - minimum) * span() + range - 1) / range + 1, notify);
}

int CColorGradientTrack::GetValue(int minimum, int maximum) const
{
    return minimum + (m_position - 1) * (maximum - minimum) / span();
}

void CColorGradientTrack::paintEvent(QPaintEvent*)
{
    const int foot = height() - kMarkerHeight;
    QLinearGradient ramp(1, 0, width() - 1, 0);
    ramp.setStops({{0, Qt::black}, {1, m_fullColor}});
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(ramp);
    painter.drawRect(0, 0, width() - 1, foot);

    const QPoint marker[] = {{m_position, foot},
                             {std::max(m_position - kMarkerHalfWidth, 1), height() - 1},
                             {std::min(m_position + kMarkerHalfWidth, width() - 1), height() - 1}};
    painter.setBrush(Qt::darkBlue);
    painter.drawPolygon(marker, std::size(marker));
}

void CColorGradientTrack::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void CColorGradientTrack::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        SetPosition(event->pos().x(), true);
}
