/*
 * Adding, copying and deleting a sheet each hand a lambda to the tab strip's change, which
 * supplies the database to work on. The commands carry no argument, so the clicked tab is known
 * through menuTabName, which is read before change is called. New, copied and imported sheets take
 * their names from nextLayoutName.
 */
#include "view/commands/LayoutCommands.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/formats/DrawingFile.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "view/CTessarIVView.h"
#include "view/dialogs/CDialogControlePresentation.h"
#include "view/picture/ViewDevice.h"
#include "view/tabs/LayoutTabs.h"

namespace {

QString nextLayoutName(const OdDbDatabase& database)
{
    // The count is only a first guess, since deletions leave gaps: with three layouts
    // Présentation3 is tried, then Présentation4, until a name is free.
    for (size_t number = layoutsOf(database).size();; ++number)
        if (const QString name = "Présentation" + QString::number(number); !findLayoutNamed(database, name))
            return name;
}

void addLayout(CTessarIVView& view)
{
    view.layoutTabs().change([](OdDbDatabase& database) { createLayout(database, nextLayoutName(database)); });
}

void copyLayout(CTessarIVView& view)
{
    view.layoutTabs().change([name = view.layoutTabs().menuTabName()](OdDbDatabase& database) {
        cloneLayout(database, findLayoutNamed(database, name), nextLayoutName(database));
    });
}

void removeLayout(CTessarIVView& view)
{
    view.layoutTabs().change([name = view.layoutTabs().menuTabName()](OdDbDatabase& database) {
        // A current layout gives way to the first of the list before it is deleted, so that the
        // database is not left pointing at a layout that has gone.
        if (findLayoutNamed(database, name) == currentLayoutId(database))
            setCurrentLayout(layoutsOf(database).front()->objectId());
        deleteLayout(database, name);
    });
}

void addLayoutFromTemplate(CTessarIVView& view)
{
    const QString path = ShowOpenFileDialog({"Dessins et gabarits (*.dwg *.dwt)", "All Files (*)"});
    if (path.isEmpty())
        return;
    view.document().putString(FormatText("\nPatientez ... Lecture du fichier : %s", path));
    // The waits that it announces end with it, however it ends.
    const auto clearStatus = qScopeGuard([] { theApp().SetStatusText({}); });
    const OdDbDatabasePtr source = readDrawingFile(path).database;
    CDialogControlePresentation dialog(*source, path, &view);
    if (dialog.exec() != QDialog::Accepted)
        return;

    view.document().putString("\nPatientez ... Creation de la présentation");
    // The smart pointer is captured by value and keeps the template's database alive while a
    // layout is cloned out of it.
    view.layoutTabs().change([source, name = dialog.chosenName()](OdDbDatabase& database) {
        cloneLayout(database, findLayoutNamed(*source, name), nextLayoutName(database));
    });
}

void switchSpace(CTessarIVView& view)
{
    const OdGsLayoutHelper& layout = view.device().layout();
    // Nothing happens in the model. On a sheet, the last view is activated if paper space is
    // active, and view 0 otherwise.
    if (layout.isPaperLayout())
        view.ActivateView(layout.viewAt(view.IsPaperSpaceActive() ? layout.numViews() - 1 : 0));
}

} // namespace

void addLayoutCommands(CTessarIVView& view)
{
    CommandMap& commands = view.commands();
    commands.on(ID_LAYOUT_NEW, [&] { addLayout(view); });
    commands.on(ID_LAYOUT_FROM_TEMPLATE, [&] { addLayoutFromTemplate(view); });
    commands.on(ID_LAYOUT_DELETE, [&] { removeLayout(view); });
    commands.on(ID_LAYOUT_RENAME, [&] { view.layoutTabs().editMenuTabName(); });
    commands.on(ID_LAYOUT_COPY, [&] { copyLayout(view); });
    commands.on(ID_LAYOUT_PAGE_SETUP, [&] { view.document().OnPageSetup(); });
    commands.on(ID_STATUS_SPACE, [&] { switchSpace(view); });
    commands.checkWhen(ID_STATUS_SPACE, [&] { return view.IsPaperSpaceActive(); });
}
