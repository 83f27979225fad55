// The layout tabs themselves: drawn flat, dragged with a marker that shows where they will land (the first stays
// where it is), and renamed in place.
#pragma once

#include <QPointer>
#include <QTabBar>

#include <optional>

class CTsInPlaceEditTabCtrl;

class CTsTabCtrl : public QTabBar {
    Q_OBJECT

public:
    explicit CTsTabCtrl(QWidget* parent = nullptr);

    void scrollToFirst();
    void scrollToLast();
    void editTab(int index);

signals:
    /// The user has clicked another tab than the current one.
    void tabChosen(const QString& name);
    /// `index` is -1 beside the tabs.
    void tabMenuRequested(int index, const QPoint& screenPosition);
    /// `dropIndex` is the tab before which it was dropped, or the number of tabs.
    void tabDropped(int draggedIndex, int dropIndex);
    void tabRenamed(const QString& oldName, const QString& newName);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QFont selectedFont() const;
    bool scrollOneTab(Qt::ArrowType direction);
    void followDrag(int x);
    void endEdit();

    QPointer<CTsInPlaceEditTabCtrl> m_edit;
    QPoint m_pressPosition;
    int m_pressedIndex = -1;
    /// Has a value during a drag.
    std::optional<int> m_dropIndex;
};
