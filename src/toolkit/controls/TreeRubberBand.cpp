/*
 * Between begin and end a timer runs beside the mouse moves; both lead to moveTo, which places the
 * frame and rebuilds the selection from the one saved at the start. The start point is kept in
 * content coordinates and the mouse in viewport ones, so the rectangle grows as the tree scrolls.
 */
#include "toolkit/controls/TreeRubberBand.h"

#include <QApplication>
#include <QRubberBand>
#include <QScrollBar>
#include <QTreeView>

TreeRubberBand::TreeRubberBand(QTreeView& tree)
    : QObject(&tree), m_tree(tree), m_frame(new QRubberBand(QRubberBand::Rectangle, tree.viewport()))
{
    using namespace std::chrono_literals;
    tree.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_frame->hide();
    m_scrollTimer.setInterval(75ms);
    connect(&m_scrollTimer, &QTimer::timeout, this, &TreeRubberBand::scrollTowardsMouse);
}

QPoint TreeRubberBand::scrollOffset() const
{
    return {m_tree.horizontalScrollBar()->value(), m_tree.verticalScrollBar()->value()};
}

void TreeRubberBand::begin(const QPoint& position, Qt::KeyboardModifiers modifiers)
{
    m_toggles = modifiers & Qt::ControlModifier;
    if (!(modifiers & (Qt::ControlModifier | Qt::ShiftModifier)))
        m_tree.clearSelection();
    m_selectionBefore = m_tree.selectionModel()->selection();
    // A press at y 40 with the bar at 200 is kept as 240; once the bar is at 260, moveTo finds the
    // start at -20, above the view.
    m_start = position + scrollOffset();
    m_mouse = position;
    m_scrollTimer.start();
}

void TreeRubberBand::moveTo(const QPoint& position)
{
    m_mouse = position;
    const QPoint start = m_start - scrollOffset();
    // Only the first showing needs the drag distance; after that the frame follows the mouse even
    // back to its start.
    if (m_frame->isHidden() && (position - start).manhattanLength() < QApplication::startDragDistance())
        return;
    const QRect area = QRect::span(start, position);
    m_frame->setGeometry(area);
    m_frame->show();

    // Begins with the saved selection each time, so that rows which the rectangle leaves get their
    // former state back.
    QItemSelection selection = m_selectionBefore;
    selection.merge(rowsIn(area), m_toggles ? QItemSelectionModel::Toggle : QItemSelectionModel::Select);
    m_tree.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TreeRubberBand::end()
{
    m_scrollTimer.stop();
    m_frame->hide();
    m_selectionBefore.clear();
}

void TreeRubberBand::scrollTowardsMouse()
{
    const QRect view = m_tree.viewport()->rect();
    if (view.contains(m_mouse))
        return;
    const int line = m_tree.sizeHintForRow(0);
    const auto scroll = [line](QScrollBar* bar, int mouse, int last) {
        bar->setValue(bar->value() + (mouse > last ? line : mouse < 0 ? -line : 0));
    };
    scroll(m_tree.horizontalScrollBar(), m_mouse.x(), view.right());
    scroll(m_tree.verticalScrollBar(), m_mouse.y(), view.bottom());
    moveTo(m_mouse);
}

QItemSelection TreeRubberBand::rowsIn(const QRect& area) const
{
    QItemSelection rows;
    // Above the first row indexAt would find nothing, so the search starts no higher than the top
    // of the content.
    const int top = std::max(area.top(), -scrollOffset().y());
    QModelIndex row = m_tree.indexAt({0, top});
    for (; row.isValid() && m_tree.visualRect(row).top() <= area.bottom(); row = m_tree.indexBelow(row)) {
        // Extends the last range while the row is its next sibling; a child, or a row of another
        // parent, starts a new range.
        if (!rows.isEmpty() && rows.last().bottomRight().sibling(rows.last().bottom() + 1, 0) == row)
            rows.last() = QItemSelectionRange(rows.last().topLeft(), row);
        else
            rows.select(row, row);
    }
    return rows;
}
