// Keeps a view's tab strip in step with the layouts of the drawing, and carries out what is done to the tabs.
#pragma once

#include <QString>

#include <functional>

class CTessarIVView;
class CTsTabLayout;
class OdDbDatabase;
class QPoint;
class QWidget;

class LayoutTabs {
public:
    explicit LayoutTabs(CTessarIVView& view);

    QWidget& strip() const;
    /// Does nothing to tabs that are right already.
    void fill();

    /// Makes one undo step of a change to the layouts, once no command waits. When it throws, nothing has changed and
    /// the console says why.
    void change(std::function<void(OdDbDatabase&)> edit);

    /// The tab whose menu was opened last, which need not be the current one.
    QString menuTabName() const;
    void editMenuTabName();

private:
    void showMenu(int index, const QPoint& screenPosition);
    void moveTab(int draggedIndex, int dropIndex);

    CTessarIVView& m_view;
    CTsTabLayout* m_strip;
    int m_menuTab = 0;
};
