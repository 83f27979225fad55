/*
 * Creates, copies, orders, renames, deletes and activates the layouts of a drawing. A layout is an
 * entry of a named dictionary and is tied to a block that holds its entities; each names the
 * other, and the functions here keep both links, the dictionary key and the layout's own name in
 * step. One paper block at a time bears the plain paper space name, and while it does, the header
 * holds that sheet's variables in place of its layout. Viewports are made late, when a sheet is
 * first made current. completeLayouts establishes these ties for a drawing that lacks them.
 */
#include "drawing/database/layouts/LayoutManager.h"

#include "drawing/database/DrawingImport.h"
#include "drawing/database/objects/NamedEntries.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/database/views/OdDbVisualStyle.h"

#include <unordered_set>

namespace {

const QString kDictionary = QStringLiteral("ACAD_LAYOUT");
const QString kPaperSpaceName = OdDbBlockTableRecord::kPaperSpaceName;
/// The room left round the sheet, or the model, in a viewport that is made for it.
constexpr double kViewMargin = 1.1;
/// The part of the printable area that the first floating viewport takes.
constexpr double kFirstViewportShare = 0.8;

OdDbObjectId layoutOfBlock(OdDbObjectId blockId)
{
    const auto block = blockId.open<OdDbBlockTableRecord>();
    return block ? block->getLayoutId() : OdDbObjectId();
}

OdSmartPtr<const OdDbLayout> layoutNamed(const OdDbDatabase& database, const QString& name)
{
    // An entry that is not a layout counts as missing.
    const auto layout = findLayoutNamed(database, name).open<OdDbLayout>();
    if (!layout)
        throw OdError(eKeyNotFound);
    return layout;
}

void checkLayoutName(const OdDbDatabase& database, const QString& name, OdDbObjectId renamed = {})
{
    if (name.trimmed().isEmpty() || name.contains(u'*') || name.contains(u'|') || !isValidSymbolName(name))
        throw OdError(eInvalidInput);
    // A rename passes the layout's own id, so that its present entry does not count as a
    // duplicate, as when the new name equals the old.
    if (const OdDbObjectId other = findLayoutNamed(database, name); other && other != renamed)
        throw OdError(eDuplicateKey);
}

// Gives each layout its place in the list as its tab number. The list must have the model first,
// as layoutsOf returns it, so that the model gets 0 and the sheets start at 1. Layouts already
// numbered right are not opened for writing.
void numberTabs(const std::vector<OdSmartPtr<const OdDbLayout>>& layouts)
{
    for (int tab = 0; tab < int(layouts.size()); ++tab) {
        if (layouts[tab]->getTabOrder() != tab)
            upgradeOpen(*layouts[tab])->edit().tabOrder = tab;
    }
}

int nextTabOrder(const OdDbDatabase& database)
{
    const auto layouts = layoutsOf(database);
    // The model sorts first, so back() is the last sheet, if there is one. The cap keeps the
    // number within 16 bits: after 32767 comes 32767 again.
    return layouts.empty() ? 1 : std::min(layouts.back()->getTabOrder(), INT16_MAX - 1) + 1;
}

QString unusedPaperBlockName(const OdDbDatabase& database)
{
    // Tries the paper space name with 0, 1, 2 and so on added. The name without a number is left
    // to the current sheet.
    for (int number = 0;; ++number) {
        if (const QString name = kPaperSpaceName + QString::number(number);
            !database.findSymbol(OdDb::kBlockTable, name))
            return name;
    }
}

OdDbObjectId addLayoutFor(OdDbObjectId blockId, const QString& name)
{
    OdDbDatabase& database = *blockId.database();
    const bool isModel = blockId == database.getModelSpaceId();
    const auto layout = OdDbLayout::createObject();
    // The reference is bound to the layout's own settings after the assignment, so the changes
    // below go into the layout.
    OdDbPlotSettings::Data& plot = layout->editPlotSettings() = OdDbPlotSettings::newSheet(database.header());
    OdDbLayout::Data& data = layout->edit();
    data.name = name;
    data.block = blockId;
    if (isModel) {
        plot.isModelType = true;
        plot.plotType = OdDbPlotSettings::kDisplay;
        plot.standardScaleType = OdDbPlotSettings::kScaleToFit;
        data.space = database.header().model;
    } else {
        data.tabOrder = nextTabOrder(database);
        // The paper area follows from the plot settings, which must therefore be in place by now.
        data.space.limmin = layout->paperArea().min;
        data.space.limmax = layout->paperArea().max;
    }
    const OdDbObjectId id = setNamedEntry(database, kDictionary, name, layout);
    // The link back from the block, which needs the id that the layout got on entering the
    // dictionary.
    blockId.safeOpenForWrite<OdDbBlockTableRecord>()->edit().layout = id;
    return id;
}

/// Files know the current sheet by its block's name, and the header holds its variables.
void makeCurrentSheet(const OdDbLayout& layout)
{
    OdDbDatabase& database = *layout.database();
    const auto before = database.getPaperSpaceId().safeOpenForWrite<OdDbBlockTableRecord>();
    const auto after = layout.getBlockTableRecordId().safeOpenForWrite<OdDbBlockTableRecord>();
    const QString freedName = after->getName();
    // The two blocks trade names by way of a third, unused one, so that at no moment do both bear
    // the same name. If the new sheet was number 3, the old one ends up as number 3.
    before->setName(unusedPaperBlockName(database));
    after->setName(kPaperSpaceName);
    before->setName(freedName);

    OdDbHeaderVariables& header = database.editHeader();
    // The old sheet takes its variables back from the header before those of the new sheet
    // overwrite them; the other way round, changes made while it was current would be lost.
    if (const auto left = before->getLayoutId().openForWrite<OdDbLayout>()) {
        left->edit().space = header.paper;
        left->edit().psltscale = header.psltscale;
    }
    header.paperSpace = after->objectId();
    header.paper = layout.data().space;
    header.psltscale = layout.data().psltscale;
}

OdSmartPtr<OdDbViewport> appendViewport(const OdDbBlockTableRecord& block, const OdGePoint2d& center,
                                        const OdGeVector2d& size)
{
    const auto viewport = OdDbViewport::createObject();
    viewport->edit().centerPoint = center.atHeight();
    viewport->edit().width = size.x;
    viewport->edit().height = size.y;
    block.appendOdDbEntity(viewport);
    return viewport;
}

// Aims the camera at the extents of all entities in model space. The viewport must already belong
// to a database and have its size, since both are used here. An empty model or a perspective
// camera leaves the view as it is.
void showWholeModel(OdDbViewport& viewport)
{
    OdDbCamera& camera = viewport.editView().camera;
    OdGeExtents3d extents;
    for (const auto& entity : viewport.database()->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities())
        extents.addExt(entity->getGeomExtents());
    if (!extents.isValid() || camera.isPerspective)
        return;
    // The extents are measured in the camera's own axes, as the view may be turned. The height
    // must also make room for the width: a model seen as 200 by 50 in a viewport of 100 by 80
    // needs 200 * 80 / 100 = 160, and 176 with the margin.
    const OdGeExtents2d seen = extents.transformedBy(camera.displayToWorld().inverse()).convert2d();
    const double height =
        std::max(seen.diagonal().y, seen.diagonal().x * viewport.data().height / viewport.data().width);
    camera.center = seen.center();
    // A model that is a single point has no height; the view is then centred but keeps its scale.
    if (height > 0)
        camera.height = height * kViewMargin;
}

/// The sheet's own viewport shows the whole paper, with a margin round it.
void showPaper(OdDbViewport& own, const OdGeExtents2d& paper)
{
    own.edit().centerPoint = paper.center().atHeight();
    own.edit().width = paper.diagonal().x * kViewMargin;
    own.edit().height = paper.diagonal().y * kViewMargin;
    OdDbCamera& camera = own.editView().camera;
    camera.center = paper.center();
    // View and viewport have equal heights, so the paper appears at its true size: a sheet of 297
    // by 210 gives a viewport of 326.7 by 231 and a camera height of 231.
    camera.height = own.data().height;
}

void addSheetViewport(const OdDbLayout& layout)
{
    const auto block = layout.getBlockTableRecordId().safeOpen<OdDbBlockTableRecord>();
    const auto own = OdDbViewport::createObject();
    showPaper(*own, layout.paperArea());
    block->appendOdDbEntity(own);
    own->setLayer(layout.database()->getLayerZeroId());
    own->editView().appearance.visualStyle = findVisualStyle(*layout.database(), "2dWireframe");
}

/// Sheets of other programs whose set-up gives no paper keep their own viewport where they never showed it, on the
/// limits that a file means by leaving them out. They open on the whole sheet, as a new layout does.
void showSheetWithoutPaper(const OdDbLayout& layout)
{
    const std::optional<OdDbPlotSettings::Data> plotted = layout.hasPaper() ? std::nullopt : layout.plottedSettings();
    const auto own = plotted ? layout.overallVportId().open<OdDbViewport>() : nullptr;
    // The height divides below, so zero, negative and NaN are all turned away here.
    if (!own || own->view().camera.isPerspective || !(own->data().height > 0))
        return;
    const OdDbCamera& camera = own->view().camera;
    // The camera stores only a height; the width follows from the viewport's proportions. A camera
    // height of 9 in a viewport of 12 by 9 shows 6 to each side and 4.5 up and down.
    const OdGeVector2d half{camera.height * own->data().width / own->data().height / 2, camera.height / 2};
    const OdGeExtents2d shown{camera.center - half, camera.center + half};
    const OdGeExtents2d paper = OdDbPlotSettings::paperAreaOf(*plotted);
    // With two opposite corners in view the whole rectangle is, and the viewport is then not
    // opened for writing.
    if (!shown.contains(paper.min) || !shown.contains(paper.max))
        showPaper(*upgradeOpen(*own), paper);
}

void initializeSheet(const OdDbLayout& layout)
{
    const auto block = layout.getBlockTableRecordId().safeOpen<OdDbBlockTableRecord>();
    // Must be asked before the sheet's own viewport is added, which is itself an entity of the
    // block.
    const bool isEmpty = block->entityIds().empty();
    addSheetViewport(layout);
    const OdGeExtents2d printable = layout.printableArea();
    // Only an empty sheet gets a floating viewport, so that nothing already drawn is covered. A
    // printable area of 200 by 100 gives one of 160 by 80 in its middle.
    if (isEmpty && printable.diagonal().x > 0 && printable.diagonal().y > 0) {
        const auto floating = appendViewport(*block, printable.center(), printable.diagonal() * kFirstViewportShare);
        floating->setDatabaseDefaults(*layout.database());
        showWholeModel(*floating);
    }
}

QString unusedLayoutName(const OdDbDatabase& database)
{
    for (int number = 1;; ++number) {
        if (const QString name = QStringLiteral("Présentation%1").arg(number); !findLayoutNamed(database, name))
            return name;
    }
}

} // namespace

std::vector<OdSmartPtr<const OdDbLayout>> layoutsOf(const OdDbDatabase& database)
{
    std::vector<OdSmartPtr<const OdDbLayout>> layouts;
    if (const auto dictionary = database.namedObject(kDictionary).open<OdDbDictionary>()) {
        for (const OdDbDictionary::Entry& entry : dictionary->entries()) {
            if (const auto layout = entry.id.open<OdDbLayout>())
                layouts.push_back(layout);
        }
    }
    // False sorts before true, so the model comes first whatever its tab number; callers rely on
    // that. Sheets with equal numbers keep the order of the dictionary.
    std::ranges::stable_sort(
        layouts, {}, [](const auto& layout) { return std::pair(!layout->isModelLayout(), layout->getTabOrder()); });
    return layouts;
}

OdDbObjectId findLayoutNamed(const OdDbDatabase& database, const QString& name)
{
    return findNamedEntry(database, kDictionary, name);
}

OdDbObjectId currentLayoutId(const OdDbDatabase& database)
{
    return layoutOfBlock(database.getActiveLayoutBTRId());
}

OdDbObjectId createLayout(OdDbDatabase& database, const QString& name)
{
    // Checked before the block is added, so a refused name leaves no block behind. The new sheet
    // has no viewports until setCurrentLayout first shows it.
    checkLayoutName(database, name);
    return addLayoutFor(database.findOrAddSymbol(OdDb::kBlockTable, unusedPaperBlockName(database)), name);
}

OdDbObjectId cloneLayout(OdDbDatabase& database, OdDbObjectId sourceId, const QString& name, int tabOrder)
{
    const auto source = sourceId.safeOpen<OdDbLayout>();
    if (source->isModelLayout())
        throw OdError(eNotApplicable);
    checkLayoutName(database, name);
    OdDbTransaction transaction(database);
    const OdDbObjectId sourceBlock = source->getBlockTableRecordId();
    const int lastTab = nextTabOrder(database);

    OdDbImportMapping mapping(database);
    // Layout and block refer to each other, so both are cloned through the same mapping before the
    // import is finished.
    const OdDbObjectId id = mapping.cloneEntry(sourceId, database.findOrAddDictionary(kDictionary), name);
    mapping.cloneEntry(sourceBlock, database.tableId(OdDb::kBlockTable), unusedPaperBlockName(database));
    mapping.finishImport();

    OdDbLayout::Data& copy = id.safeOpenForWrite<OdDbLayout>()->edit();
    // The new name was so far given only as the dictionary key; the layout's own field has to
    // match it.
    copy.name = name;
    copy.tabOrder = lastTab;
    // Zero or less leaves the copy behind the last tab.
    if (tabOrder > 0)
        moveLayout(id, tabOrder);
    transaction.commit();
    return id;
}

void deleteLayout(OdDbDatabase& database, const QString& name)
{
    const auto layout = layoutNamed(database, name);
    auto others = layoutsOf(database);
    std::erase(others, layout);
    // The others must include the model and one more sheet, so the last sheet cannot be deleted.
    // This also ensures that others[1] exists below.
    if (layout->isModelLayout() || others.size() < 2)
        throw OdError(eCannotBeErased);

    OdDbTransaction transaction(database);
    const OdDbObjectId blockId = layout->getBlockTableRecordId();
    // Another sheet takes over the paper space name and the header before this block goes. If the
    // model is showing, it stays so; otherwise the new sheet must also be opened, which gives it
    // viewports if it has none.
    if (blockId == database.getPaperSpaceId()) {
        makeCurrentSheet(*others[1]);
        if (!database.header().tilemode)
            setCurrentLayout(others[1]->objectId());
    }
    blockId.safeOpenForWrite<OdDbBlockTableRecord>()->edit().layout = {};
    blockId.erase();
    layout->objectId().erase();
    // Closes the gap: with tab 2 of 1, 2, 3 gone, tab 3 becomes 2.
    numberTabs(others);
    transaction.commit();
}

void renameLayout(OdDbDatabase& database, const QString& oldName, const QString& newName)
{
    const auto layout = layoutNamed(database, oldName);
    if (layout->isModelLayout())
        throw OdError(eNotApplicable);
    checkLayoutName(database, newName, layout->objectId());
    // Key and name field change together, since lookups go by the key.
    database.namedObject(kDictionary).safeOpenForWrite<OdDbDictionary>()->setName(oldName, newName);
    upgradeOpen(*layout)->edit().name = newName;
}

void moveLayout(OdDbObjectId layoutId, int tabOrder)
{
    const auto layout = layoutId.safeOpen<OdDbLayout>();
    if (layout->isModelLayout())
        throw OdError(eNotApplicable);
    auto layouts = layoutsOf(*layoutId.database());
    std::erase(layouts, layout);
    // The layout has been taken out, so the size is now the last free place, and index 0 stays
    // with the model. Of the sheets A, B, C, moving A to 2 gives B, A, C; a request for 0 becomes
    // 1, and one for 99 becomes 3.
    layouts.insert(layouts.begin() + std::clamp(tabOrder, 1, int(layouts.size())), layout);
    numberTabs(layouts);
}

void setCurrentLayout(OdDbObjectId layoutId)
{
    const auto layout = layoutId.safeOpen<OdDbLayout>();
    OdDbDatabase& database = *layoutId.database();
    const bool isModel = layout->isModelLayout();
    // The sheet takes over paper space before it is shown. When only coming back from the model to
    // the same sheet, there is nothing to trade.
    if (!isModel && layout->getBlockTableRecordId() != database.getPaperSpaceId())
        makeCurrentSheet(*layout);
    // Comes before the active viewport is asked for below, as a sheet never shown may have none
    // yet.
    if (!isModel && !layout->overallVportId())
        initializeSheet(*layout);
    if (database.header().tilemode != isModel)
        database.editHeader().tilemode = isModel;
    setActiveViewport(layout->activeViewportId());
}

void setCurrentLayout(OdDbDatabase& database, const QString& name)
{
    setCurrentLayout(layoutNamed(database, name)->objectId());
}

void completeLayouts(OdDbDatabase& database)
{
    // A layout's word counts over its block's. One without a block of its own can show nothing.
    std::unordered_set<OdDbObjectId> blocksWithLayout;
    for (const auto& layout : layoutsOf(database)) {
        const auto block = layout->getBlockTableRecordId().openForWrite<OdDbBlockTableRecord>();
        // Of several layouts that claim one block, the first in tab order keeps it; insert fails
        // for the later ones and they are erased, like those whose block cannot be opened.
        if (block && blocksWithLayout.insert(block->objectId()).second) {
            block->edit().layout = layout->objectId();
            // Where the dictionary key and the layout's own name differ, the key wins.
            upgradeOpen(*layout)->edit().name = namedEntryKey(layout->objectId());
        } else {
            layout->objectId().erase();
        }
    }
    // Looks for the opposite gap: model and paper blocks that no layout has claimed. Ordinary
    // blocks fail both tests and are passed over.
    for (OdDbObjectId blockId : openTable(database, OdDb::kBlockTable)->recordIds()) {
        if (blocksWithLayout.contains(blockId))
            continue;
        if (blockId == database.getModelSpaceId())
            addLayoutFor(blockId,
                         findLayoutNamed(database, kModelLayoutName) ? unusedLayoutName(database) : kModelLayoutName);
        else if (blockId == database.getPaperSpaceId() ||
                 symbolName(blockId).startsWith(kPaperSpaceName, Qt::CaseInsensitive)) {
            const OdDbObjectId layout = addLayoutFor(blockId, unusedLayoutName(database));
            // A file without layouts gives the paper of its current sheet, if any, by the limits of paper space.
            if (blockId == database.getPaperSpaceId() && areLimitsSet(database.header().paper))
                layout.safeOpenForWrite<OdDbLayout>()->editPlotSettings().paperSize = {};
        }
    }
    // Needs the loops above, which see to it that the model and the paper blocks have layouts.
    // Only the current layout is served here; other sheets get their viewport when first made
    // current.
    if (const auto current = currentLayoutId(database).safeOpen<OdDbLayout>(); !current->activeViewportId())
        addSheetViewport(*current);
    for (const auto& layout : layoutsOf(database))
        showSheetWithoutPaper(*layout);
}
