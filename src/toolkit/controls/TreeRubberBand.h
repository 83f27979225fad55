// Selects the rows of a tree that a dragged rectangle meets, and scrolls while the mouse is outside. With Ctrl the rows
// met change their state; with Shift they join the selection.
#pragma once

#include <QItemSelection>
#include <QTimer>

class QRubberBand;
class QTreeView;

class TreeRubberBand : public QObject {
public:
    explicit TreeRubberBand(QTreeView& tree);

    /// Positions are those of the tree's viewport.
    void begin(const QPoint& position, Qt::KeyboardModifiers modifiers);
    void moveTo(const QPoint& position);
    void end();
    bool isActive() const { return m_scrollTimer.isActive(); }

private:
    QPoint scrollOffset() const;
    void scrollTowardsMouse();
    QItemSelection rowsIn(const QRect& area) const;

    QTreeView& m_tree;
    QRubberBand* m_frame;
    QTimer m_scrollTimer;
    QItemSelection m_selectionBefore;
    bool m_toggles = false;
    QPoint m_start; ///< with the scroll offset added
    QPoint m_mouse;
};
