/*
 * Connects the layer list, the filter box and the toolbar to the drawing of the view that the pane
 * follows. LoadLayers() fills the pane, and followView() moves its connections from the old view
 * and document to the new ones. User changes to layers go through edit(), which reports errors,
 * flushes the database and repaints the views. The pane remembers the symbol revision that it last
 * listed, so that a document change leads to a reload only when that number has moved on.
 */
#include "ui/layers/CLayerView.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/editor/OdExEditorObject.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/dialogs/WaitCursor.h"
#include "toolkit/look/Pictures.h"
#include "ui/layers/CListLayerCtrl.h"
#include "ui/layers/LayerCellClick.h"
#include "ui/layers/LayerEdits.h"
#include "view/CTessarIVView.h"

#include <QComboBox>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

OdDbObjectIdArray filteredLayers(OdDbDatabase& database)
{
    return OdLyLayerFilterManager(database).acceptedLayers();
}

} // namespace

CLayerView::CLayerView(QWidget* parent)
    : QDockWidget(parent), m_list(new CListLayerCtrl(this)), m_filterBox(new QComboBox(this))
{
    m_filterBox->setObjectName("layerFilter");
    m_filterBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setWidget(new QWidget(this));
    // The pane takes no input until LoadLayers() gets a drawing. Handlers such as
    // OnFreezeAllButCurrent() dereference database() and rely on this.
    widget()->setEnabled(false);
    auto* column = new QVBoxLayout(widget());
    column->setContentsMargins({});
    column->setSpacing(2);
    column->addWidget(createToolBar());
    column->addWidget(m_filterBox);
    column->addWidget(m_list);

    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CLayerView::showMenu);
    // activated is sent for a choice by the user, not for setCurrentIndex(), so filling the box
    // does not set the filter again.
    connect(m_filterBox, &QComboBox::activated, this, &CLayerView::OnFilterChange);
    connect(m_list, &CListLayerCtrl::cellClicked, this,
            [this](const LayerCellClick& click) { edit([&] { applyLayerCellClick(click, this); }); });
    connect(m_list, &CListLayerCtrl::doubleClicked, this,
            [this](const QModelIndex& cell) { edit([&] { makeLayerCurrent(m_list->layers().layerAt(cell.row())); }); });
    connect(m_list, &CListLayerCtrl::renameRequested, this, [this](OdDbObjectId layerId, const QString& name) {
        edit([&] { layerId.safeOpenForWrite<OdDbLayerTableRecord>()->setName(name); });
    });
}

CLayerView::~CLayerView()
{
    // An open name edit would otherwise report to a pane that is half gone.
    m_list->disconnect(this);
}

QToolBar* CLayerView::createToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setIconSize({24, 24});
    const auto add = [&](const char* icon, const char* label, void (CLayerView::*handler)()) {
        bar->addAction(namedIcon(icon), CTessarIVApp::Translate(label), this, handler);
    };
    add("layer-freeze", "Geler les calques sélectionnés", &CLayerView::OnFreezeSelected);
    add("layer-switch-off", "Désactiver les calques sélectionnés", &CLayerView::OnSwitchOffSelected);
    add("layers-thaw", "Dégeler tous les calques", &CLayerView::OnThawAll);
    add("layers-freeze", "Geler tous les calques sauf le calque courant", &CLayerView::OnFreezeAllButCurrent);
    bar->addSeparator();
    add("layer-new", "Nouveau Calque", &CLayerView::OnNewLayer);
    add("regen", "Actualiser", &CLayerView::OnReload);
    return bar;
}

OdDbDatabase* CLayerView::database() const
{
    return m_list->layers().database();
}

// The view is followed first, then the rows, the columns and the filter box are renewed.
// OnFilterChange() passes false for refreshFilters, because the box already shows the user's
// choice and its entries have not changed.
void CLayerView::LoadLayers(OdDbDatabase* database, CTessarIVView* view, bool refreshFilters)
{
    followView(view);
    m_list->layers().load(database, database ? filteredLayers(*database) : OdDbObjectIdArray());
    m_listedRevision = database ? database->symbolRevision() : 0;
    m_list->CreateColumns();
    if (refreshFilters)
        FillFilterBox();
    widget()->setEnabled(database);
}

void CLayerView::followView(CTessarIVView* view)
{
    // LoadLayers() runs on each reload, mostly with the same view. Without this test every reload
    // would add another pair of connections.
    if (view == m_view)
        return;
    if (m_view) {
        m_view->disconnect(m_list);
        m_view->document().disconnect(this);
    }
    m_view = view;
    if (!view)
        return;
    connect(view, &CTessarIVView::layoutChanged, m_list, &CListLayerCtrl::CreateColumns);

    // Commands, undo and redo add, rename and remove layers.
    connect(&view->document(), &CTessarIVDoc::changed, this, [this] {
        // edit() stores the revision after its own change, so that change does not cause a reload
        // here. Other changes may still alter what the cells show, hence the repaint in either
        // case.
        if (database()->symbolRevision() != m_listedRevision)
            OnReload();
        m_list->viewport()->update();
    });
}

void CLayerView::FillFilterBox()
{
    m_filterBox->clear();
    m_filters.clear();
    if (!database())
        return;
    const OdLyLayerFilterManager manager(*database());
    AddFilterEntry(manager.root(), manager.current().id, {});
}

// Adds a filter before those nested in it, to the box and to m_filters alike, so that an entry's
// index finds its filter. Each level adds one space to the prefix: a root A shows as " > A", a
// filter B within it as "  > B".
void CLayerView::AddFilterEntry(const OdLyLayerFilter& filter, OdDbObjectId currentId, const QString& prefix)
{
    m_filterBox->addItem(prefix + " > " + filter.name);
    m_filters.push_back(filter);
    if (filter.id == currentId)
        m_filterBox->setCurrentIndex(m_filterBox->count() - 1);
    for (const OdLyLayerFilter& nested : filter.nested)
        AddFilterEntry(nested, currentId, prefix + ' ');
}

void CLayerView::OnFilterChange(int entry)
{
    edit([&] {
        OdLyLayerFilterManager manager(*database());
        if (manager.current().id != m_filters.at(entry).id)
            manager.setCurrent(m_filters.at(entry));
    });
    // This runs even if the entry was already the current filter, so choosing it again tests the
    // layers afresh.
    LoadLayers(database(), m_view, false);
}

int CLayerView::AddLayerRow(const QString& name, bool sort, bool insertAfterSelection)
{
    LayerListModel& layers = m_list->layers();
    const OdDbObjectId layerId = database() ? database()->findSymbol(OdDb::kLayerTable, name) : OdDbObjectId();
    if (!layerId || layers.rowOf(layerId) >= 0)
        return -1;
    const OdDbObjectIdArray selected = m_list->selectedLayers();
    // selectedLayers() runs from top to bottom, so front() is the topmost selected row. With rows
    // 1 and 3 selected the new row is 2; with none selected it goes to the end.
    const int row = insertAfterSelection && !selected.empty() ? layers.rowOf(selected.front()) + 1 : layers.rowCount();
    layers.insertLayer(row, layerId);
    if (sort)
        layers.sortByCodeUnits();
    // This is the row before any sorting, so after a sort the layer has to be looked up with
    // rowOf().
    return row;
}

void CLayerView::showMenu(const QPoint& position)
{
    const QModelIndex cell = m_list->indexAt(position);
    const OdDbObjectId layerId = cell.isValid() ? m_list->layers().layerAt(cell.row()) : OdDbObjectId();
    QMenu menu(this);
    // The actions may capture locals by reference because exec() blocks until the menu closes.
    // Setting current and renaming act on the layer under the pointer, deleting and selecting
    // entities on the selected rows.
    const auto add = [&](const char* text, bool isEnabled, auto action) {
        menu.addAction(text, this, action)->setEnabled(isEnabled);
    };
    const bool hasSelection = m_list->selectionModel()->hasSelection();
    add("Définir comme courant", cell.isValid(), [&] { edit([&] { makeLayerCurrent(layerId); }); });
    add("Nouveau", true, &CLayerView::OnNewLayer);
    add("Supprimer", hasSelection, &CLayerView::OnDelete);
    menu.addSeparator();
    add("Renommer", cell.isValid(), [&] { m_list->EditSubLabel(layerId); });
    menu.addSeparator();
    add("Sélectionner", hasSelection, &CLayerView::OnSelectEntities);
    menu.exec(m_list->viewport()->mapToGlobal(position));
}

// Does nothing without a view. An OdError ends the change but not this method: if the second of
// three layers fails, the first may already be changed, so flushing and repainting follow in
// either case.
void CLayerView::edit(const std::function<void()>& change)
{
    if (!m_view)
        return;
    try {
        m_view->SyncViewportFromView();
        change();
    } catch (const OdError& error) {
        ShowErrorBox(error.description());
    }
    database()->flushChanges();
    // This has to come after the change and the flush, or the pane would take its own edit for one
    // made elsewhere.
    m_listedRevision = database()->symbolRevision();
    m_view->document().UpdateAllViews();
}

void CLayerView::OnFreezeSelected()
{
    edit([this] { setLayersFrozen(m_list->selectedLayers(), true); });
}

void CLayerView::OnSwitchOffSelected()
{
    edit([this] { setLayersOff(m_list->selectedLayers(), true); });
}

void CLayerView::OnThawAll()
{
    edit([this] { setLayersFrozen(filteredLayers(*database()), false); });
    // Reloading applies the current filter again to the changed layers.
    OnReload();
}

void CLayerView::OnFreezeAllButCurrent()
{
    OdDbObjectIdArray layerIds = filteredLayers(*database());
    // Leaving the current layer out beforehand also avoids the message that setLayersFrozen()
    // shows when it has to drop it.
    std::erase(layerIds, database()->header().clayer);
    edit([&] { setLayersFrozen(layerIds, true); });
    OnReload();
}

void CLayerView::OnNewLayer()
{
    edit([this] {
        const OdDbObjectId layerId = addNewLayer(*database(), CTessarIVApp::Translate("Calque1"));
        // The row is added singly instead of by a reload, since a model reset would close the name
        // box that EditSubLabel() opens below.
        AddLayerRow(symbolName(layerId), false, true);
        m_list->selectLayers({layerId});
        m_list->EditSubLabel(layerId);
    });
}

void CLayerView::OnReload()
{
    LoadLayers(database(), m_view, true);
}

void CLayerView::OnDelete()
{
    const QString question = "Etes vous certain de vouloir effacer ce(s) calque(s) et ses entités ?";
    const OdDbObjectIdArray layerIds = m_list->selectedLayers();
    // The ids were read before the question, so the answer applies to the rows selected when it
    // was asked. The view is tested afterwards because it can go away while the message box is
    // open.
    if (AskMessageBox(CTessarIVApp::Translate(question)) != QMessageBox::Yes || !m_view)
        return;
    // Deletion waits for running commands to end. If the pane follows another view by then, the
    // ids may belong to another drawing, so they are dropped.
    m_view->AfterCommandsEnd([this, layerIds, view = m_view] {
        if (view != m_view)
            return;
        edit([&] {
            const WaitCursor wait;
            deleteLayers(*database(), layerIds);
            m_view->editor().RefreshSelection();
        });
        OnReload();
    });
}

void CLayerView::OnSelectEntities()
{
    edit([this] {
        const WaitCursor wait;
        // SelectObjects() comes after Unselect() so that the entities replace the earlier
        // selection, and the focus moves to the canvas so that the next keys go to the drawing.
        m_view->editor().Unselect();
        m_view->editor().SelectObjects(entitiesOnLayers(database()->getActiveLayoutBTRId(), m_list->selectedLayers()));
        m_view->canvas().setFocus();
    });
}
