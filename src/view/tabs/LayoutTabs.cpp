/*
 * Joins the signals of the tab strip to a view and its drawing. Choosing a tab switches the
 * layout, while a rename or a move goes through change(), which edits the database. The strip
 * itself is not touched by those edits: its tabs follow when fill() next compares them with the
 * layouts.
 */
#include "view/tabs/LayoutTabs.h"

#include "app/CTessarIVDoc.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "view/CTessarIVView.h"
#include "view/commands/ViewMenus.h"
#include "view/tabs/CTsTabCtrl.h"
#include "view/tabs/CTsTabLayout.h"

LayoutTabs::LayoutTabs(CTessarIVView& view) : m_view(view), m_strip(new CTsTabLayout(&view))
{
    // This class is no QObject, so the view is the context that ends the connections. The lambdas
    // that hold this need it to live as long as the strip sends signals.
    const CTsTabCtrl* tabs = &m_strip->tabs();
    QObject::connect(tabs, &CTsTabCtrl::tabChosen, &view,
                     [&view](const QString& name) { view.RunGuarded([&] { view.SwitchLayout(name); }); });
    QObject::connect(tabs, &CTsTabCtrl::tabMenuRequested, &view,
                     [this](int index, const QPoint& position) { showMenu(index, position); });
    QObject::connect(tabs, &CTsTabCtrl::tabDropped, &view, [this](int dragged, int drop) { moveTab(dragged, drop); });
    QObject::connect(tabs, &CTsTabCtrl::tabRenamed, &view, [this](const QString& oldName, const QString& newName) {
        change([=](OdDbDatabase& database) { renameLayout(database, oldName, newName); });
    });
}

QWidget& LayoutTabs::strip() const
{
    return *m_strip;
}

void LayoutTabs::fill()
{
    const auto layouts = layoutsOf(m_view.database());
    const int count = int(layouts.size());
    bool isRight = count == m_strip->tabs().count();
    // Names are compared in order, so a move shows although the count is the same: A, B, C against
    // A, C, B stops at index 1.
    for (int index = 0; isRight && index < count; ++index)
        isRight = m_strip->GetTabName(index) == layouts[index]->getLayoutName();
    if (!isRight) {
        m_strip->RemoveAllTabs();
        for (int index = 0; index < count; ++index)
            m_strip->InsertTab(index, layouts[index]->getLayoutName());
    }

    const auto current = std::ranges::find(layouts, currentLayoutId(m_view.database()), &OdDbLayout::objectId);
    m_strip->SetCurTab(current == layouts.end() ? 0 : int(current - layouts.begin()));
}

void LayoutTabs::change(std::function<void(OdDbDatabase&)> edit)
{
    // The closure owns the edit, because it can run later than change() when commands are still
    // under way.
    const auto apply = [this, edit = std::move(edit)] {
        OdDbDatabase& database = m_view.database();
        m_view.SyncViewportFromView();
        database.startUndoRecord();
        try {
            // An edit that throws skips commit(), and the transaction is destroyed before the
            // handler prints the message.
            OdDbTransaction transaction(database);
            edit(database);
            transaction.commit();
        } catch (const OdError& error) {
            m_view.document().putString(error.description());
        }
        // Reached after a reported failure as well.
        m_view.document().UpdateAllViews();
        m_view.document().RefreshLayerPane();
    };
    m_view.RunGuarded([&] { m_view.AfterCommandsEnd(apply); });
}

QString LayoutTabs::menuTabName() const
{
    return m_strip->GetTabName(m_menuTab);
}

void LayoutTabs::editMenuTabName()
{
    m_strip->EditTabName(m_menuTab);
}

void LayoutTabs::showMenu(int index, const QPoint& screenPosition)
{
    m_menuTab = index;
    // Beside the tabs (-1) there is no sheet to delete, rename, copy or set up, but a new one can be made.
    showLayoutTabMenu(m_view, screenPosition, index > 0, index >= 0 && index == m_strip->tabs().currentIndex());
}

void LayoutTabs::moveTab(int draggedIndex, int dropIndex)
{
    // The drop index counts the dragged tab as still in place. In A, B, C, D, tab 1 dropped at 3
    // gets place 2, giving A, C, B, D; tab 3 dropped at 1 gets place 1.
    const int place = dropIndex > draggedIndex ? dropIndex - 1 : dropIndex;
    if (dropIndex == 0 || place == draggedIndex)
        return;
    // The layout is looked up by name, since its index may have changed by the time the edit runs.
    change([place, name = m_strip->GetTabName(draggedIndex)](OdDbDatabase& database) {
        moveLayout(findLayoutNamed(database, name), place);
    });
}
