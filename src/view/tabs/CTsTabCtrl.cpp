/*
 * Draws a tab bar and turns what the mouse does into signals. A press only records the tab and the
 * place; a move beyond the drag distance gives m_dropIndex a value, and the release reads both to
 * emit either tabDropped or tabChosen. These handlers do not call those of QTabBar, so a click or
 * a drag changes neither the current tab nor the order here: that is left to the receivers of the
 * signals.
 */
#include "view/tabs/CTsTabCtrl.h"

#include "view/tabs/CTsInPlaceEditTabCtrl.h"
#include "view/tabs/CTsTabLayout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr QColor kSelectedTab(160, 200, 230);
constexpr int kTextMargin = 12;
constexpr int kMarkerWidth = 4;

} // namespace

CTsTabCtrl::CTsTabCtrl(QWidget* parent) : QTabBar(parent)
{
    setObjectName("layoutTabs");
    setExpanding(false);
    setUsesScrollButtons(true);
    setFocusPolicy(Qt::NoFocus);
}

void CTsTabCtrl::scrollToFirst()
{
    // QTabBar disables an arrow when there is nothing more to scroll its way, which ends the loop;
    // count() bounds it in any case.
    for (int step = 0; step < count() && scrollOneTab(Qt::LeftArrow); ++step) {
    }
}

void CTsTabCtrl::scrollToLast()
{
    for (int step = 0; step < count() && scrollOneTab(Qt::RightArrow); ++step) {
    }
}

bool CTsTabCtrl::scrollOneTab(Qt::ArrowType direction)
{
    // QTabBar scrolls only through its own arrows.
    for (QToolButton* arrow : findChildren<QToolButton*>())
        if (arrow->arrowType() == direction && arrow->isVisible() && arrow->isEnabled()) {
            arrow->click();
            return true;
        }
    return false;
}

void CTsTabCtrl::editTab(int index)
{
    // Ending an earlier edit can emit tabRenamed, so it comes before the index is checked and the
    // name read.
    endEdit();
    if (index < 0 || index >= count())
        return;
    const QString oldName = tabText(index);
    m_edit = new CTsInPlaceEditTabCtrl(*this, tabRect(index), oldName);
    // The old name is copied into the lambda, so the signal still names the edited tab if the
    // indexes have shifted meanwhile.
    connect(m_edit, &CTsInPlaceEditTabCtrl::nameAccepted, this,
            [this, oldName](const QString& newName) { emit tabRenamed(oldName, newName); });
}

void CTsTabCtrl::endEdit()
{
    if (m_edit)
        m_edit->finish();
}

QFont CTsTabCtrl::selectedFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QSize CTsTabCtrl::tabSizeHint(int index) const
{
    // Each tab is measured in bold, selected or not, so that selecting one neither clips its text
    // nor shifts its neighbours.
    return {QFontMetrics(selectedFont()).horizontalAdvance(tabText(index)) + 2 * kTextMargin, CTsTabLayout::kHeight};
}

void CTsTabCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::lightGray);
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    for (int index = 0; index < count(); ++index) {
        const bool isSelected = index == currentIndex();
        const QRect tab = tabRect(index);
        if (isSelected)
            painter.fillRect(tab, kSelectedTab);
        painter.setPen(Qt::lightGray);
        painter.drawLine(tab.topRight(), tab.bottomRight());
        painter.setPen(isSelected ? Qt::white : Qt::black);
        painter.setFont(isSelected ? selectedFont() : font());
        painter.drawText(tab, Qt::AlignCenter, tabText(index));
    }
    if (m_dropIndex) {
        // A drop index equal to count() has no tab of its own, so the marker goes to the right
        // edge of the last one.
        const int x = *m_dropIndex < count() ? tabRect(*m_dropIndex).left() : tabRect(count() - 1).right();
        painter.fillRect(x - kMarkerWidth / 2, 0, kMarkerWidth, height(), palette().link());
    }
}

void CTsTabCtrl::mousePressEvent(QMouseEvent* event)
{
    endEdit();
    m_pressPosition = event->pos();
    m_pressedIndex = event->button() == Qt::LeftButton ? tabAt(event->pos()) : -1;
}

void CTsTabCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // Index 0 is shut out along with -1: the first tab can be clicked but not dragged.
    if (m_pressedIndex <= 0 || !(event->buttons() & Qt::LeftButton))
        return;
    if (!m_dropIndex && (event->pos() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance())
        m_dropIndex = m_pressedIndex;
    if (m_dropIndex)
        followDrag(event->pos().x());
}

void CTsTabCtrl::followDrag(int x)
{
    if (x < 0 || x > width())
        scrollOneTab(x < 0 ? Qt::LeftArrow : Qt::RightArrow);
    // The half under the pointer decides: the left half of tab 2 gives 2, its right half 3. Beside
    // the tabs the last index stays.
    if (const int index = tabAt({x, height() / 2}); index >= 0)
        m_dropIndex = x > tabRect(index).center().x() ? index + 1 : index;
    update();
}

void CTsTabCtrl::mouseReleaseEvent(QMouseEvent*)
{
    // Both are reset before a signal goes out, so a receiver finds no drag under way.
    const int pressed = std::exchange(m_pressedIndex, -1);
    const std::optional<int> drop = std::exchange(m_dropIndex, std::nullopt);
    update();
    if (drop && *drop != pressed)
        emit tabDropped(pressed, *drop);
    else if (!drop && pressed >= 0 && pressed != currentIndex())
        emit tabChosen(tabText(pressed));
}

void CTsTabCtrl::wheelEvent(QWheelEvent* event)
{
    scrollOneTab(event->angleDelta().y() > 0 ? Qt::LeftArrow : Qt::RightArrow);
}

void CTsTabCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    endEdit();
    emit tabMenuRequested(tabAt(event->pos()), event->globalPos());
}
