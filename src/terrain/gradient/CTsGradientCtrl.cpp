/*
 * Draws the gradient column by column with its pegs above, and turns mouse and key input into
 * selections, moves and removals. pegRect is the one source of peg geometry: drawing, hit testing
 * and tips go through it, so a change there moves them together. Input handlers go through select
 * and moveTo, which store the new state first and then emit a signal; SetSelIndex and MoveSelected
 * do the same work silently. Moving a peg can re-sort the list, so the selection takes the index
 * that SetPeg returns.
 */
#include "terrain/gradient/CTsGradientCtrl.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kMargin = 5;
// Leaves room for two rows of markers, whose tops lie at 24 - 11 = 13 and 24 - 22 = 2.
constexpr int kBarTop = 24;
constexpr int kSquareSize = 7;
/// A marker this near to the one before it stands a row higher.
constexpr int kCrowded = 10;
constexpr int kRowHeight = 11;
/// Dragging this far off the bar puts the peg back.
constexpr int kDragLimit = 200;
constexpr float kSmallStep = 0.025f;
constexpr float kLargeStep = 0.1f;

} // namespace

CTsGradientCtrl::CTsGradientCtrl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CTsGradientCtrl::SetSelIndex(int index)
{
    m_SelIndex = index;
    update();
}

void CTsGradientCtrl::MoveSelected(float position)
{
    if (GetSelIndex() >= 0)
        SetSelIndex(m_Gradient.SetPeg(m_SelIndex, m_Gradient.GetPeg(m_SelIndex).colour, position));
}

int CTsGradientCtrl::PosToPixel(float position) const
{
    // The result is one pixel left of the bar's column for this position, and pegRect makes up for
    // it. At width 360, position 0.5 gives 4 + 175 = 179.
    return kMargin - 1 + int(float(width() - 2 * kMargin) * position);
}

float CTsGradientCtrl::PixelToPos(int pixel) const
{
    // Clamping lets a drag run past either end of the bar and still give 0 or 1.
    return std::clamp(float(pixel - kMargin) / float(width() - 2 * kMargin + 1), 0.0f, 1.0f);
}

QRect CTsGradientCtrl::barRect() const
{
    return rect().adjusted(kMargin, kBarTop, -kMargin, -kMargin);
}

QRect CTsGradientCtrl::pegRect(int index) const
{
    if (index < 0)
        return {index == PEG_START ? kMargin - 1 : width() - kMargin + 1 - kSquareSize, 8, kSquareSize, kSquareSize};
    const auto pixel = [this](int peg) { return PosToPixel(m_Gradient.GetPeg(peg).position); };
    // Counts the run of crowded neighbours to the left; an odd count lifts the marker to the upper
    // row. Markers at pixels 100, 108 and 115 have counts 0, 1 and 2, so only the middle one is
    // raised.
    int crowd = 0;
    while (crowd < index && pixel(index - crowd) - pixel(index - crowd - 1) <= kCrowded)
        ++crowd;
    // The triangle's tip lies 4 to the right of this left edge, at pixel + 1, which is the bar's
    // column for the peg.
    return {pixel(index) - 3, kBarTop - kRowHeight * (1 + crowd % 2), 9, 10};
}

int CTsGradientCtrl::pegAt(const QPoint& point) const
{
    // The squares are tried first, so they win where a marker near an end overlaps them.
    for (int index : {PEG_END, PEG_START}) {
        if (pegRect(index).contains(point))
            return index;
    }
    for (int index = 0; index < m_Gradient.GetPegCount(); ++index) {
        if (pegRect(index).contains(point))
            return index;
    }
    return PEG_NONE;
}

QString CTsGradientCtrl::tipAt(const QPoint& point) const
{
    const int index = pegAt(point);
    if (index == PEG_NONE)
        return barRect().contains(point) ? "Double Click to Add a New Peg" : "";
    const CPeg peg = m_Gradient.GetPeg(index);
    const QColor color = toQColor(peg.colour);
    const QString text = QString("Colour: R %1 G %2 B %3").arg(color.red()).arg(color.green()).arg(color.blue());
    return index < 0 ? text : QString("Position: %1 %2").arg(peg.position, 0, 'f', 2).arg(text);
}

bool CTsGradientCtrl::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), tipAt(help->pos()), this);
    return true;
}

void CTsGradientCtrl::drawPeg(QPainter& painter, int index) const
{
    const QRect box = pegRect(index).adjusted(0, 0, -1, -1);
    const bool isSelected = index == GetSelIndex();
    painter.setPen(QPen(palette().color(isSelected ? QPalette::Highlight : QPalette::Text), isSelected ? 2 : 1));
    painter.setBrush(toQColor(m_Gradient.GetPeg(index).colour));
    if (index < 0)
        painter.drawRect(box);
    else
        painter.drawPolygon(QPolygon({box.topLeft(), box.topLeft() + QPoint(8, 0), box.topLeft() + QPoint(4, 9)}));
}

void CTsGradientCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect bar = barRect();
    for (int x = 0; x < bar.width(); ++x)
        painter.fillRect(bar.left() + x, bar.top(), 1, bar.height(),
                         toQColor(m_Gradient.ColourAt(float(x) / float(bar.width()))));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(bar.adjusted(-1, -1, 0, 0));

    // Runs from -3, so both end squares come before the list; PEG_NONE, -1, lies between them and
    // the list and is no peg.
    for (int index = PEG_START; index < m_Gradient.GetPegCount(); ++index) {
        if (index != PEG_NONE)
            drawPeg(painter, index);
    }
}

void CTsGradientCtrl::select(int index)
{
    SetSelIndex(index);
    emit selected(index);
}

void CTsGradientCtrl::moveTo(float position)
{
    MoveSelected(position);
    emit pegMoved(m_SelIndex);
}

void CTsGradientCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_MouseDownPoint = event->pos();
        select(pegAt(event->pos()));
    }
}

void CTsGradientCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || GetSelIndex() < 0)
        return;
    const bool hasStrayed = std::abs(event->pos().y() - m_MouseDownPoint.y()) > kDragLimit;
    // Once the pointer has strayed, the x of the press replaces its own; coming back within the
    // limit resumes the drag.
    const float position = PixelToPos((hasStrayed ? m_MouseDownPoint : event->pos()).x());
    moveTo(position);
    QToolTip::showText(mapToGlobal(QPoint(m_MouseDownPoint.x(), -2 * kBarTop)), QString::number(position, 'f', 2),
                       this);
}

void CTsGradientCtrl::mouseReleaseEvent(QMouseEvent*)
{
    QToolTip::hideText();
}

void CTsGradientCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const float position = PixelToPos(event->pos().x());
    if (const int index = pegAt(event->pos()); index == PEG_NONE) {
        emit pegWanted(m_Gradient.ColourAt(position), position);
    } else {
        select(index);
        emit colourWanted(index);
    }
}

bool CTsGradientCtrl::handlePegKey(int key)
{
    const int index = GetSelIndex();
    if (index == PEG_NONE)
        return false;
    const CPeg peg = m_Gradient.GetPeg(index);
    // Targets may fall outside 0 to 1, because SetPeg limits them: Left at 0.01 asks for -0.015
    // and gets 0.
    const std::map<int, float> targets = {
        {Qt::Key_Left, peg.position - kSmallStep},
        {Qt::Key_Up, peg.position - kSmallStep},
        {Qt::Key_Right, peg.position + kSmallStep},
        {Qt::Key_Down, peg.position + kSmallStep},
        {Qt::Key_PageUp, peg.position - kLargeStep},
        {Qt::Key_PageDown, peg.position + kLargeStep},
        {Qt::Key_Home, 0},
        {Qt::Key_End, 1},
    };

    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        emit colourWanted(index);
    } else if (key == Qt::Key_Insert) {
        emit pegWanted(peg.colour, peg.position);
    } else if (index >= 0 && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
        m_Gradient.RemovePeg(index);
        // Selects the peg before the removed one, or the start square if there is none, so
        // repeated deleting works back through the list.
        select(index == 0 ? PEG_START : index - 1);
    } else if (index >= 0 && targets.contains(key)) {
        moveTo(targets.at(key));
    } else {
        return false;
    }
    return true;
}

void CTsGradientCtrl::keyPressEvent(QKeyEvent* event)
{
    if (!handlePegKey(event->key()))
        QWidget::keyPressEvent(event);
}

/// Tab goes round the pegs; Shift+Tab leaves the control.
bool CTsGradientCtrl::focusNextPrevChild(bool isNext)
{
    if (!isNext)
        return QWidget::focusNextPrevChild(isNext);
    const int index = GetSelIndex();
    // PEG_START + 1 is PEG_END, so the step into the list is written out. With two pegs the round
    // is start, 0, 1, end, start; with none, 0 is not below the count and end follows start.
    const int following = index == PEG_START ? 0 : index + 1;
    select(index == PEG_NONE || index == PEG_END  ? PEG_START
           : following < m_Gradient.GetPegCount() ? following
                                                  : PEG_END);
    return true;
}
