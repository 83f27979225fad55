/*
 * Builds the pop-up menus afresh for each click and shows them without waiting for a choice. An
 * item knows only its command id, which it passes to the main frame once the menu has closed. What
 * was clicked therefore shows only in which items are offered or enabled.
 */
#include "view/commands/ViewMenus.h"

#include "app/CTessarIVApp.h"
#include "ui/CMainFrame.h"
#include "view/CTessarIVView.h"
#include "view/commands/SettingCommands.h"
#include "view/dialogs/CSnapSettings.h"
#include "view/input/ViewInput.h"

#include <QMenu>

namespace {

QMenu& newMenu(CTessarIVView& view)
{
    // On the heap because popup returns at once, while the menu is still open. It deletes itself
    // when it closes, so the reference must not be kept beyond that; the view as parent covers a
    // view that goes first.
    auto* menu = new QMenu(&view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return *menu;
}

QAction* addItem(QMenu& menu, const QString& label, CommandId id)
{
    QAction* item = menu.addAction(label);
    // Queued, so that the menu has gone before the command starts to prompt.
    CMainFrame* frame = theApp().mainFrame();
    // The frame is the receiver, so the queued call survives the deletion of the menu and its
    // items. The lambda copies frame and id, as both locals are gone by then.
    QObject::connect(
        item, &QAction::triggered, frame, [=] { frame->RouteCommand(id); }, Qt::QueuedConnection);
    return item;
}

void addSelectionItems(QMenu& menu)
{
    addItem(menu, "Effacer", ID_CONTEXT_ERASE);
    addItem(menu, "Déplacer", ID_CONTEXT_MOVE);
    addItem(menu, "Copier", ID_CONTEXT_COPY);
    addItem(menu, "Rotation", ID_CONTEXT_ROTATE);
    menu.addSeparator();
    // The submenu is created by its parent menu and deleted with it, so newMenu is not used here.
    QMenu& isolate = *menu.addMenu("Isoler");
    addItem(isolate, "Isoler les objets", ID_CONTEXT_ISOLATE);
    addItem(isolate, "Masquer les objets", ID_CONTEXT_HIDE);
    addItem(isolate, "Désactiver l'isolement des objets", ID_CONTEXT_UNISOLATE);
    menu.addSeparator();
    addItem(menu, "Propriétés ...", ID_CONTEXT_PROPERTIES);
}

} // namespace

void showContextMenu(CTessarIVView& view, const QPoint& screenPosition)
{
    // A pending point request wins over a selection: with both, the snaps are offered and the
    // edits are not.
    const bool wantsPoint = view.input().isWaitingForPoint();
    if (!wantsPoint && view.editor().GetWorkingSelectionSet().isEmpty())
        return;

    QMenu& menu = newMenu(view);
    addItem(menu, "Entrer", ID_CONTEXT_ENTER);
    QAction* escape = addItem(menu, "Echap.", ID_CONTEXT_ESCAPE);
    menu.addSeparator();
    if (wantsPoint) {
        for (const SnapItem& snap : snapItems())
            addItem(menu, snap.label, snap.id)->setIcon(snapIcon(snap.mode));
    } else {
        escape->setCheckable(true);
        escape->setChecked(true);
        addSelectionItems(menu);
    }
    menu.popup(screenPosition);
}

void showLayoutTabMenu(CTessarIVView& view, const QPoint& screenPosition, bool isSheetTab, bool isCurrentTab)
{
    QMenu& menu = newMenu(view);
    addItem(menu, "Nouvelle Présentation", ID_LAYOUT_NEW);
    addItem(menu, "A partir du &Gabarit...", ID_LAYOUT_FROM_TEMPLATE);
    // On the model's tab or the strip beside the tabs there is no sheet to act on, so only the two
    // ways of creating one remain, and the page setup if the tab is current.
    addItem(menu, "Supprimer", ID_LAYOUT_DELETE)->setEnabled(isSheetTab);
    addItem(menu, "Renommer", ID_LAYOUT_RENAME)->setEnabled(isSheetTab);
    addItem(menu, "Copier", ID_LAYOUT_COPY)->setEnabled(isSheetTab);
    menu.addSeparator();
    addItem(menu, "Fenêtre Rectangulaire", ID_LAYOUT_VIEWPORT)->setEnabled(isSheetTab);
    menu.addSeparator();
    // Depends on the current tab, not the clicked one, because the command calls OnPageSetup
    // without naming a layout.
    addItem(menu, "Gestionnaire de mise en Page ...", ID_LAYOUT_PAGE_SETUP)->setEnabled(isCurrentTab);
    menu.popup(screenPosition);
}
