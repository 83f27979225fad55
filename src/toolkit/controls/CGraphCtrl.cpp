/*
 * Draws labelled bars against a vertical axis that scales itself to the tallest one. The setters
 * store their value and ask for a repaint; DrawGraph draws from the stored state, for the screen
 * and for Picture alike. It works out the axis once and hands it to ticks and bars, which both
 * place heights through levelOf and so stay on one scale.
 */
#include "toolkit/controls/CGraphCtrl.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLeftMargin = 50;
constexpr int kBottomMargin = 40;
constexpr int kTopMargin = 30;
constexpr int kAxisWidth = 2;
constexpr int kTickLength = 8;
constexpr int kLongestLabel = 15;
constexpr int kEmptyMaximum = 12;

int tickStep(int tallest)
{
    constexpr std::pair<int, int> kStepUpTo[] = {{100, 10}, {500, 50}, {1000, 100}, {5000, 500}, {10000, 1000}};
    constexpr int kLargestStep = 5000;
    // The first limit that is not exceeded wins: 100 gives steps of 10, 101 gives steps of 50.
    for (const auto& [limit, step] : kStepUpTo) {
        if (tallest <= limit)
            return step;
    }
    return kLargestStep;
}

} // namespace

int CGraphCtrl::AddBar(double value, int height, const QColor& color, const QString& label)
{
    m_bars.push_back({value, height, color, label.left(kLongestLabel)});
    update();
    return int(m_bars.size());
}

void CGraphCtrl::RemoveAllBars()
{
    m_bars.clear();
    update();
}

void CGraphCtrl::SetAxisLabel(const QString& label)
{
    m_axisLabel = label;
    update();
}

void CGraphCtrl::SetBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

void CGraphCtrl::SetAxisColor(const QColor& color)
{
    m_axisColor = color;
    update();
}

void CGraphCtrl::SetTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

CGraphCtrl::Axis CGraphCtrl::axis() const
{
    int tallest = 0;
    for (const BAR_DATA& bar : m_bars)
        tallest = std::max(tallest, bar.height);
    const int step = tickStep(tallest);
    // Rounds up to a whole step: 120 with step 50 gives 150. Without a positive height the maximum
    // is kEmptyMaximum, since levelOf divides by it. The 64-bit sum keeps heights near the int
    // limit from overflowing.
    return {step, tallest == 0 ? kEmptyMaximum : (qint64(tallest) + step - 1) / step * step};
}

QString CGraphCtrl::tickLabel(qint64 tick)
{
    return tick < 1000 ? QString::number(tick) : QString::number(tick / 1000.0, 'f', 1) + " k";
}

int CGraphCtrl::baseLine() const
{
    return height() - kBottomMargin;
}

int CGraphCtrl::levelOf(qint64 height, const Axis& axis) const
{
    // Pixels count downwards: 0 lands on the base line and the maximum on kTopMargin. In a widget
    // 300 high, 75 of 150 gives 260 - 115 = 145.
    return baseLine() - int(height * (baseLine() - kTopMargin) / axis.maximum);
}

void CGraphCtrl::DrawGraph(QPainter& painter) const
{
    painter.fillRect(rect(), m_background);
    painter.setFont(QFont("Arial", 9, QFont::Bold));
    painter.setPen(m_textColor);
    const Axis range = axis();
    drawAxes(painter, range);
    drawBars(painter, range);
}

void CGraphCtrl::drawAxes(QPainter& painter, const Axis& axis) const
{
    painter.fillRect(kLeftMargin - kAxisWidth, 0, kAxisWidth, baseLine() + kAxisWidth, m_axisColor);
    painter.fillRect(kLeftMargin, baseLine(), width() - kLeftMargin, kAxisWidth, m_axisColor);

    const int lineHeight = painter.fontMetrics().height();
    painter.save();
    // Moves the origin to where the text begins, then turns it to run upwards; save and restore
    // keep this away from the ticks and bars.
    painter.translate(painter.fontMetrics().ascent(), baseLine() - 20);
    painter.rotate(-90);
    painter.drawText(0, 0, m_axisLabel + " =>");
    painter.restore();

    // Starts at the foot so that tick 0 gets its label. After that, a tick must lie at or above
    // the top of the last label.
    int lastLabelTop = height();
    for (qint64 tick = 0; tick <= axis.maximum; tick += axis.step) {
        const int y = levelOf(tick, axis);
        painter.fillRect(kLeftMargin - kAxisWidth - kTickLength, y, kTickLength, 1, m_axisColor);

        // A large yield has more ticks than there is room for labels.
        if (y > lastLabelTop)
            continue;
        lastLabelTop = y - lineHeight;
        painter.drawText(QRect(0, lastLabelTop, kLeftMargin - 2 * kAxisWidth, lineHeight), Qt::AlignRight,
                         tickLabel(tick));
    }
}

void CGraphCtrl::drawBars(QPainter& painter, const Axis& axis) const
{
    if (m_bars.empty())
        return;
    const int slot = (width() - kLeftMargin) / int(m_bars.size());
    const int lineHeight = painter.fontMetrics().height();
    int x = kLeftMargin;
    for (const BAR_DATA& bar : m_bars) {
        const int top = levelOf(bar.height, axis);
        // A bar of zero or negative height gets no column and no number, but keeps its slot and
        // label.
        if (top < baseLine()) {
            // The colour is laid one pixel in, which leaves a white edge at the left and top to
            // part neighbouring bars.
            painter.fillRect(x, top, slot, baseLine() - top, Qt::white);
            painter.fillRect(x + 1, top + 1, slot - 1, baseLine() - top - 1, bar.color);
            // The number is the bar's value, which is separate from the height that sets the
            // column. It may run past a narrow slot.
            painter.drawText(QRect(x, top - 20, slot, lineHeight), Qt::AlignHCenter | Qt::TextDontClip,
                             QString::number(bar.value, 'f', 2));
        }
        painter.drawText(QRect(x, baseLine() + 2 * kAxisWidth, slot, lineHeight), Qt::AlignHCenter,
                         painter.fontMetrics().elidedText(bar.label, Qt::ElideRight, slot));
        x += slot;
    }
}

QImage CGraphCtrl::Picture() const
{
    QImage image(size(), QImage::Format_ARGB32);
    // A widget without area gives a null image, on which no painter can be opened.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    DrawGraph(painter);
    painter.end();
    return image;
}

void CGraphCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawGraph(painter);
}
