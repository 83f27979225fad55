/*
 * Fills a property grid from the selected entities and writes the user's edits back to the
 * drawing. Signals of the followed document set what is shown; refresh() then empties the grid and
 * fills it at once or, if the pane is hidden, when it next appears. Each editable row has a
 * handler that ends in edit(), which waits for running commands, changes the drawing in one
 * transaction and refills the grid where needed. The revision noted at the last filling or edit
 * tells changes already on display from those made elsewhere.
 */
#include "ui/properties/CTsProprieteView.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "app/ShellExtensions.h"
#include "app/text/NumberText.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbEntity.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "toolkit/controls/CTsNumEdit.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/propertygrid/PropertyGrid.h"
#include "toolkit/propertygrid/PropertyGridItem.h"
#include "ui/controls/CTsPropertyGridColor.h"
#include "ui/properties/EntityProperties.h"
#include "ui/properties/PropertyMerger.h"
#include "view/CTessarIVView.h"

#include <algorithm>

namespace {

constexpr char kGeneralGroup[] = "General";

QString transparencyText(OdCmTransparency transparency)
{
    if (transparency.isByBlock())
        return "ByBlock";
    if (transparency.isByLayer())
        return "ByLayer";
    return QString::number(transparency.percent());
}

OdCmTransparency transparencyOf(const QString& percentText)
{
    // Entered numbers are brought into 0 to 90: "120" becomes 90 and "-5" becomes 0.
    constexpr double kMostTransparent = 90;
    const double percent = std::clamp(ParseDouble(percentText), 0.0, kMostTransparent);
    return OdCmTransparency::fromPercent(percent);
}

/// What `read` gives for all the entities, or `varied` when they differ.
template <class Value, class Entities, class Read>
Value commonValue(const Entities& entities, const Value& varied, Read read)
{
    // Needs at least one entity, which fillGrid() ensures. Colours 1, 1 and 3 give `varied`; a
    // single entity gives its own value.
    const Value first = read(*entities.front());
    return std::ranges::all_of(entities, [&](const auto& entity) { return read(*entity) == first; }) ? first : varied;
}

/// A workbench that knows the entity is preferred, since its classes derive from standard ones.
PropertyItems classProperties(const OdDbEntity& entity)
{
    PropertyItems items;
    // Builders are asked in their order, and the first that adds an item ends the search. The
    // standard properties serve only when none of them adds any.
    for (const auto& build : theApp().extensions().propertyBuilders) {
        build(entity, items);
        if (!items.empty())
            return items;
    }
    return standardProperties(entity);
}

/// What an entered text stands for, of the kind that the row's builder gave; none when it is no such value.
std::optional<PropertyItem::Value> enteredValue(const PropertyMerger::Row& row, const QVariant& entered)
{
    switch (row.kind) {
    case PropertyItem::kNumber:
        // The grid may hand over a number or the text typed for it; only text has to be parsed,
        // and only text can be refused.
        if (entered.typeId() == QMetaType::Double)
            return entered.toDouble();
        if (const std::optional<double> number = CTsNumEdit::readNumber(entered.toString().trimmed()))
            return *number;
        return std::nullopt;
    case PropertyItem::kChoice:
        // The value of a choice is whether its first option was picked: with "Oui;Non", "Oui"
        // gives true and "Non" false.
        return entered.toString() == row.item.options.section(';', 0, 0);
    default:
        return entered.toString();
    }
}

} // namespace

CTsProprieteView::CTsProprieteView(QWidget* parent) : QDockWidget(parent), m_grid(new PropertyGrid(this))
{
    m_grid->EnableHeaderCtrl(false);
    m_grid->EnableDescriptionArea(true);
    m_grid->MarkModifiedProperties(true);
    setWidget(m_grid);
    connect(&theApp().extensions(), &ShellExtensions::documentActivated, this, &CTsProprieteView::follow);
    connect(&theApp().extensions(), &ShellExtensions::documentClosing, this, &CTsProprieteView::release);
}

void CTsProprieteView::follow(CTessarIVDoc& document)
{
    // The former document is let go first, so that its signals cannot change what is shown for the
    // new one.
    if (m_document)
        release(*m_document);
    m_document = &document;
    const auto showWorkingSet = [this] { ShowSelection(m_document->GetWorkingSelectionSet()); };
    connect(document.view(), &CTessarIVView::selectionChanged, this, showWorkingSet);
    // The signal also comes when the drawing has not moved on from what the grid shows, as after
    // an edit made here; comparing revisions avoids a needless refill, which would rebuild the
    // rows under the user's hands.
    connect(&document, &CTessarIVDoc::changed, this, [this] {
        if (!m_shown.isEmpty() && m_document->database().revision() != m_shownRevision)
            refresh();
    });
    // With nothing selected the pane is left alone, so the placeholder survives the first
    // document's arrival.
    if (!document.GetWorkingSelectionSet().isEmpty())
        showWorkingSet();
}

void CTsProprieteView::release(const CTessarIVDoc& document)
{
    // Documents that the pane does not follow close as well, and they must not empty it.
    if (&document != m_document)
        return;
    // Both disconnections go through m_document, so they precede its reset. The ids shown belong
    // to that document's drawing and are dropped with it.
    m_document->disconnect(this);
    m_document->view()->disconnect(this);
    m_document = nullptr;
    m_shown.clear();
    refresh();
}

void CTsProprieteView::ShowSelection(const OdDbSelectionSet& selection)
{
    const Entities entities = selection.entities<OdDbEntity>();
    // Classes are compared exactly, not by common ancestor. For an empty selection all_of is true
    // without ever calling the lambda, so entities[0] is not touched.
    m_isSameClass =
        std::ranges::all_of(entities, [&](const auto& entity) { return entity->isA() == entities[0]->isA(); });
    m_shown = selection;
    // From here on an empty selection leaves an empty grid; nothing brings the placeholder back.
    m_showsPlaceholder = false;
    refresh();
}

void CTsProprieteView::AddEntityProperties(OdDbObjectId id)
{
    if (id.isValid()) {
        m_shown.append(id);
    } else {
        m_shown.clear();
        m_showsPlaceholder = false;
    }
    refresh();
}

void CTsProprieteView::refresh()
{
    // Rows are removed even while the pane is hidden, so no handler for former entities lingers;
    // only the filling is put off, with m_isStale as the reminder.
    m_grid->RemoveAll();
    m_isStale = true;
    if (isVisible())
        fillGrid();
}

void CTsProprieteView::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // A pane that was merely hidden and shown again keeps its rows.
    if (m_isStale)
        fillGrid();
}

void CTsProprieteView::fillGrid()
{
    m_isStale = false;
    if (m_showsPlaceholder)
        addPlaceholder();
    const Entities entities = m_shown.entities<OdDbEntity>();
    if (entities.empty())
        return;
    // Noted before the values are read, as the state of the drawing that the rows stand for.
    m_shownRevision = entities.front()->database()->revision();
    // An error ends the filling and goes to the message bar, not to a box that would interrupt the
    // user at each selection. Rows already in the grid stay; class groups enter it only when all
    // are built, so it never holds half of them.
    try {
        if (!m_showsPlaceholder)
            addGeneralGroup(entities);
        if (m_isSameClass)
            addClassGroups(entities);
    } catch (const OdError& error) {
        theApp().ShowMessageBarText(error.description());
    }
}

void CTsProprieteView::addPlaceholder()
{
    PropertyGridItem& group = m_grid->AddGroup(kGeneralGroup);
    group
        .add("Sélection", "Aucune",
             "Pas d'entités sélectionnées.Allez dans le menu gerer pour choisir la selection d'entité.")
        .AllowEdit(false);
    group.setExpanded(false);
}

void CTsProprieteView::addGeneralGroup(const Entities& entities)
{
    const auto commonText = [&](auto read) { return commonValue(entities, PropertyMerger::kVaried, read); };
    PropertyGridItem& group = m_grid->AddGroup(kGeneralGroup);

    group.add("Type", commonText([](const OdDbEntity& entity) { return entity.isA()->name(); }), "Entity Type")
        .AllowEdit(false);

    // The colour row has its own mark for differing values, as it works with an index and not a
    // text.
    const int colorIndex = commonValue(entities, CTsPropertyGridColor::kVaried, std::mem_fn(&OdDbEntity::colorIndex));
    group.add<CTsPropertyGridColor>("Color", colorIndex, "Color").onChanged = [this](const QVariant& index) {
        changeEntities([&](OdDbEntity& entity) { entity.setColorIndex(index.toInt()); });
    };

    PropertyGridItem& layer = group.add("Layer", commonText(std::mem_fn(&OdDbEntity::layer)), "Entity Layer");
    // Typing is off, so a layer can only be picked from the options, which are the drawing's
    // layers that are not hidden.
    layer.AllowEdit(false);
    for (const auto& record : openTable(*entities[0]->database(), OdDb::kLayerTable)->records<OdDbLayerTableRecord>()) {
        if (!record->isHidden())
            layer.AddOption(record->getName());
    }
    layer.onChanged = [this](const QVariant& name) {
        changeEntities([&](OdDbEntity& entity) { entity.setLayer(name.toString()); });
    };

    // The texts are compared, not the transparencies, so values that read the same count as
    // common.
    const QString transparency =
        commonText([](const OdDbEntity& entity) { return transparencyText(entity.transparency()); });
    group.add("Transparence", transparency, "Transparence").onChanged = [this](const QVariant& text) {
        // The text is parsed once, in the capture, and every entity gets the same value.
        changeEntities(
            [value = transparencyOf(text.toString())](OdDbEntity& entity) { entity.setTransparency(value); });
    };
}

void CTsProprieteView::addClassGroups(const Entities& entities)
{
    PropertyMerger merger;
    // Entities are merged one by one; each resulting row carries the ids that an edit of it will
    // write to.
    for (const auto& entity : entities)
        merger.merge(classProperties(*entity), entity->objectId());

    // The groups are filled before they enter the grid, which would otherwise lay itself out for each row.
    std::vector<std::unique_ptr<PropertyGridItem>> groups;
    QHash<QString, PropertyGridItem*> groupsByName;
    for (const PropertyMerger::Row& row : merger.rows()) {
        // The first row of a group finds a null pointer in the new hash entry and creates the
        // group there. The hash has no order of its own, so the vector keeps that of first
        // appearance. Items live on the heap, so the pointers hold while the vector grows.
        PropertyGridItem*& group = groupsByName[row.item.group];
        if (!group)
            group = groups.emplace_back(new PropertyGridItem(CTessarIVApp::Translate(row.item.group))).get();
        addRow(*group, row);
    }
    // Ownership passes to the grid here; until then an exception would destroy the groups unseen.
    for (auto& group : groups)
        m_grid->AddProperty(std::move(group));
}

void CTsProprieteView::addRow(PropertyGridItem& group, const PropertyMerger::Row& merged)
{
    const PropertyItem& item = merged.item;
    const QVariant value = std::visit([](const auto& held) { return QVariant(held); }, item.value);
    PropertyGridItem& row =
        group.add(CTessarIVApp::Translate(item.name), value, CTessarIVApp::Translate(item.description));
    // A choice is made from its two options only: any other text would silently stand for the second.
    row.AllowEdit(item.isWritable() && merged.kind != PropertyItem::kChoice);
    // Read-only rows end here, with neither options nor a handler.
    if (!item.isWritable())
        return;
    QStringList options = item.options.split(';', Qt::SkipEmptyParts);
    options.removeDuplicates();
    for (const QString& option : options)
        row.AddOption(option);
    // The merged row is captured by value: the merger is gone once addClassGroups() returns, while
    // the handler lives as long as the grid's row.
    row.onChanged = [this, merged](const QVariant& entered) { writeRow(merged, entered); };
}

void CTsProprieteView::writeRow(const PropertyMerger::Row& row, const QVariant& entered)
{
    const std::optional<PropertyItem::Value> value = enteredValue(row, entered);
    if (!value) {
        ShowErrorBox(PropertyGridItem::notANumberText(CTessarIVApp::Translate(row.item.name), entered.toString()));
        // Refilling replaces the refused text with the value in the drawing, which was not
        // touched.
        refresh();
        return;
    }
    // The change takes its own copy of the row, since it may run after a refresh has destroyed the
    // handler that it came from. The grid is reread because writing one property can alter what
    // others show.
    edit(
        [row, value = *value] {
            for (const OdDbObjectId id : row.entities)
                row.item.write(id, value);
        },
        kRereads);
}

void CTsProprieteView::changeEntities(const std::function<void(OdDbEntity&)>& change)
{
    // The ids are copied now, so that the change reaches the entities selected at the time of
    // entry even if the selection moves on before it runs.
    edit(
        [change, ids = std::vector<OdDbObjectId>(m_shown.begin(), m_shown.end())] {
            for (const OdDbObjectId id : ids) {
                // Entities that can no longer be opened are passed over, and the others still
                // change.
                if (const auto entity = id.openForWrite<OdDbEntity>())
                    change(*entity);
            }
        },
        kShowsAsEntered);
}

void CTsProprieteView::edit(std::function<void()> change, Rereading rereading)
{
    if (!m_document)
        return;
    // Under a waiting command the change would belong to its step, and go if the command were cancelled.
    m_document->view()->AfterCommandsEnd([this, document = m_document, change = std::move(change), rereading] {
        // The document may have been closed or replaced during the wait. The captured pointer is
        // only compared until it proves to be the one still followed.
        if (document != m_document)
            return;
        OdDbDatabase& database = document->database();
        database.startUndoRecord();
        bool isDone = false;
        try {
            // If the change throws, the transaction is left without a commit before the error box
            // opens, so the drawing is already restored while the user reads it.
            OdDbTransaction transaction(database);
            change();
            transaction.commit();
            isDone = true;
        } catch (const OdError& error) {
            ShowErrorBox(error.description());
        }
        database.flushChanges();
        if (isDone && rereading == kShowsAsEntered) {
            // Rows that show what was entered need no refill; taking over the revision keeps the
            // document's change signal from causing one later.
            m_shownRevision = database.revision();
        } else {
            // Refilling starts from an empty grid, so the scroll position is carried across it.
            const int scrolled = m_grid->scrollPosition();
            refresh();
            m_grid->setScrollPosition(scrolled);
        }
        document->UpdateAllViews();
    });
}
