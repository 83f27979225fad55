/*
 * Fills in what a drawing lacks, in steps that each look first and add or replace just what is
 * absent or of the wrong class. The steps write the ids they settle into the header, and later
 * steps read them there. A new drawing is an empty database that gets metric header values, runs
 * through the same steps as a loaded file, and then receives a font, a second paper layout and a
 * scale list. This happens while the database is still loading, so nothing is recorded for undo.
 */
#include "drawing/database/NewDrawing.h"

#include "drawing/database/DatabaseClasses.h"
#include "drawing/database/OdDbEntity.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/objects/NamedEntries.h"
#include "drawing/database/objects/OdDbDictionaryWithDefault.h"
#include "drawing/database/objects/OdDbMaterial.h"
#include "drawing/database/objects/OdDbMlineStyle.h"
#include "drawing/database/objects/OdDbPlaceHolder.h"
#include "drawing/database/objects/OdDbScale.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbDimStyleTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbViewportTableRecord.h"
#include "drawing/database/views/OdDbVisualStyle.h"

#include <QUuid>

using namespace OdDb;

namespace {

const QString kStandard = QStringLiteral("Standard");

/// Leaves an id alone that leads to a record of that class; otherwise leads it to the record of that name.
template <class Record>
void ensureSymbol(OdDbDatabase& database, OdDbObjectId& id, SymbolTable table, const QString& name)
{
    // The id is a reference into the header or a style, so the replacement is stored there
    // directly. A null id and an id of another class are treated alike.
    if (!id.open<Record>())
        id = database.findOrAddSymbol(table, name);
}

void completeRoots(OdDbDatabase& database, OdDbHeaderVariables& header)
{
    // A table of the wrong class is replaced by an empty one. The roots have no owner, hence the
    // null owner id.
    for (int kind = 0; kind < kSymbolTableCount; ++kind) {
        const OdRxClass* tableClass = symbolTableClass(SymbolTable(kind));
        if (const auto table = header.tables[kind].open(); !table || !table->isKindOf(tableClass))
            header.tables[kind] = database.addOdDbObject(createDbObject(*tableClass), {});
    }
    // This dictionary must be there before the loop below, which looks its keys up in it and adds
    // the absent ones to it.
    if (!header.namedObjects.open<OdDbDictionary>())
        header.namedObjects = database.addOdDbObject(OdDbDictionary::createObject(), {});
    for (const char* key : {"ACAD_GROUP", "ACAD_COLOR", "ACAD_LAYOUT", "ACAD_MATERIAL", "ACAD_MLINESTYLE",
                            "ACAD_PLOTSETTINGS", "ACAD_VISUALSTYLE"}) {
        if (!database.namedObject(key).open<OdDbDictionary>())
            header.namedObjects.safeOpenForWrite<OdDbDictionary>()->setAt(key, OdDbDictionary::createObject());
    }
    database.findOrAddSymbol(kRegAppTable, "ACAD");
}

void completePlotStyles(OdDbDatabase& database)
{
    const QString key = "ACAD_PLOTSTYLENAME";
    if (database.namedObject(key).open<OdDbDictionary>())
        return;
    // The dictionary enters the drawing before it takes its entry, so that the placeholder's id,
    // which becomes the default, belongs to this drawing.
    const auto names = OdDbDictionaryWithDefault::createObject();
    database.getNamedObjectsDictionaryId().safeOpenForWrite<OdDbDictionary>()->setAt(key, names);
    names->setDefaultId(names->setAt("Normal", OdDbPlaceHolder::createObject()));
}

void completeMaterials(OdDbDatabase& database, OdDbHeaderVariables& header)
{
    const QString dictionary = "ACAD_MATERIAL";
    // A material that is already there keeps its data; a new one has to be told its name, besides
    // being entered under it.
    for (const char* name : {"ByLayer", "ByBlock", "Global"}) {
        if (!findNamedEntry(database, dictionary, name))
            findOrAddNamedEntry<OdDbMaterial>(database, dictionary, name)->setName(name);
    }
    if (!header.cmaterial.isValid())
        header.cmaterial = findNamedEntry(database, dictionary, "ByLayer");
}

void completeLinetypes(OdDbDatabase& database, OdDbHeaderVariables& header)
{
    // Must be asked before the calls below, which may add the record. The description is then
    // written just for a drawing that had no such linetype, and a file's own text is kept.
    const bool hadContinuous = bool(database.findSymbol(kLinetypeTable, "Continuous"));
    ensureSymbol<OdDbLinetypeTableRecord>(database, header.linetypeByBlock, kLinetypeTable, "ByBlock");
    ensureSymbol<OdDbLinetypeTableRecord>(database, header.linetypeByLayer, kLinetypeTable, "ByLayer");
    ensureSymbol<OdDbLinetypeTableRecord>(database, header.linetypeContinuous, kLinetypeTable, "Continuous");
    ensureSymbol<OdDbLinetypeTableRecord>(database, header.celtype, kLinetypeTable, "ByLayer");
    if (!hadContinuous)
        header.linetypeContinuous.safeOpenForWrite<OdDbLinetypeTableRecord>()->edit().description = "Solid line";
}

void completeLayers(OdDbDatabase& database, OdDbHeaderVariables& header)
{
    // Needed besides the next line, which adds nothing when the current layer is a valid one with
    // another name.
    database.findOrAddSymbol(kLayerTable, "0");
    ensureSymbol<OdDbLayerTableRecord>(database, header.clayer, kLayerTable, "0");
    // Goes over the layers that were read as well as layer "0" if it was just added.
    for (const auto& layer : openTable(database, kLayerTable)->records<OdDbLayerTableRecord>())
        upgradeOpen(*layer)->takeMissingDefaults();
}

void completeStyles(OdDbDatabase& database, OdDbHeaderVariables& header)
{
    database.findOrAddSymbol(kTextStyleTable, kStandard);
    ensureSymbol<OdDbTextStyleTableRecord>(database, header.textstyle, kTextStyleTable, kStandard);
    // The fallback is the current text style, not "Standard", so `textstyle` must be settled
    // first.
    ensureSymbol<OdDbTextStyleTableRecord>(database, header.dim.dimtxsty, kTextStyleTable,
                                           symbolName(header.textstyle));
    header.dim.resolveArrowNames(database);

    // An existing "Standard" style becomes current with its own values. Just a newly added one
    // takes the header's dimension variables, which is how the ISO-25 values of a new drawing get
    // into its style. The text style in those variables has been mended above, so the copy gets a
    // valid one.
    if (!header.dimstyle.open<OdDbDimStyleTableRecord>()) {
        header.dimstyle = database.findSymbol(kDimStyleTable, kStandard);
        if (!header.dimstyle) {
            header.dimstyle = database.findOrAddSymbol(kDimStyleTable, kStandard);
            header.dimstyle.safeOpenForWrite<OdDbDimStyleTableRecord>()->edit() = header.dim;
        }
    }
    // Here the fallback is "Standard" and not the current text style, so a style's look does not
    // depend on what happens to be current.
    for (const auto& style : openTable(database, kDimStyleTable)->records<OdDbDimStyleTableRecord>())
        ensureSymbol<OdDbTextStyleTableRecord>(database, upgradeOpen(*style)->edit().dimtxsty, kTextStyleTable,
                                               kStandard);

    const QString mlineStyles = "ACAD_MLINESTYLE";
    if (!findNamedEntry(database, mlineStyles, kStandard)) {
        OdDbMlineStyle::Data& style = findOrAddNamedEntry<OdDbMlineStyle>(database, mlineStyles, kStandard)->edit();
        style.name = kStandard;
        // Two lines, half a unit to either side of the axis and so 1 apart. Their linetype id was
        // settled by `completeLinetypes`.
        style.elements = {{0.5, {}, header.linetypeByLayer}, {-0.5, {}, header.linetypeByLayer}};
    }
    if (!header.cmlstyle.open<OdDbMlineStyle>())
        header.cmlstyle = findNamedEntry(database, mlineStyles, kStandard);
    OdDbVisualStyle::addStandardStyles(database);
}

/// A tile that shows the drawing's extents or, when it has none, its limits.
/// What model space holds, for a file that says neither where its view is nor how far its entities reach.
OdGeExtents2d modelSpaceExtents(const OdDbDatabase& database)
{
    const auto space = database.header().modelSpace.open<OdDbBlockTableRecord>();
    // Without a model space the default box is returned, which `showsSomething` then judges like
    // any other.
    const OdGeExtents3d box = space ? space->geomExtents() : OdGeExtents3d();
    return box.isValid() ? box.convert2d() : OdGeExtents2d();
}

bool showsSomething(const OdGeExtents2d& box)
{
    // A single point has a diagonal of zero length and counts as nothing. A horizontal line has a
    // width, so it counts although its height is 0.
    return box.isValid() && !box.diagonal().isZeroLength();
}

void addTile(OdDbDatabase& database)
{
    constexpr double kMargin = 1.05;
    const OdDbSpaceVariables& model = database.header().model;
    OdGeExtents2d shown{model.extmin.convert2d(), model.extmax.convert2d()};
    // The header's extents come first because they cost nothing; measuring the entities is the
    // second choice and the limits are the last.
    if (!showsSomething(shown))
        shown = modelSpaceExtents(database);
    if (!showsSomething(shown))
        shown = {model.limmin, model.limmax};

    const OdDbObjectId id = database.findOrAddSymbol(kViewportTable, OdDbViewportTableRecord::kActiveName);
    OdDbViewSettings& view = id.safeOpenForWrite<OdDbViewportTableRecord>()->editView();
    view.camera.center = shown.center();
    // Both sides must be positive, or the camera would get a zero width or height. A horizontal
    // line therefore just moves the centre and leaves the size as it was. With limits of 420 by
    // 297 the view becomes 441 by 311.85.
    if (shown.diagonal().x > 0 && shown.diagonal().y > 0) {
        view.camera.width = shown.diagonal().x * kMargin;
        view.camera.height = shown.diagonal().y * kMargin;
    }
    view.appearance.visualStyle = findVisualStyle(database, "2dWireframe");
}

void completeSpaces(OdDbDatabase& database, OdDbHeaderVariables& header)
{
    ensureSymbol<OdDbBlockTableRecord>(database, header.modelSpace, kBlockTable, OdDbBlockTableRecord::kModelSpaceName);
    // One block cannot serve as both spaces. Clearing the id makes the next call find or add a
    // separate paper space.
    if (header.paperSpace == header.modelSpace)
        header.paperSpace = {};
    ensureSymbol<OdDbBlockTableRecord>(database, header.paperSpace, kBlockTable, OdDbBlockTableRecord::kPaperSpaceName);
    // Model space must be settled by now, since `addTile` may measure its entities.
    if (!activeTileId(database).open<OdDbViewportTableRecord>())
        addTile(database);
    completeLayouts(database);

    // Before the 2000 format only the header has a UCS.
    OdDbUcs& ucs = activeTileId(database).safeOpenForWrite<OdDbViewportTableRecord>()->editView().ucs;
    // A tile that has a UCS of its own keeps it; the header's is taken over just when the tile's
    // is the world one and model space is current.
    if (header.tilemode && ucs.isWorld() && !header.model.ucs.isWorld())
        ucs = header.model.ucs;
}

// Must run before `completeDrawing`, which copies `dim` into the "Standard" dimension style and
// may fit the first view to the limits.
void setMetricDefaults(OdDbHeaderVariables& header)
{
    constexpr int kMillimetres = 4;
    header.measurement = OdDbHeaderVariables::kMetric;
    header.insunits = kMillimetres;
    header.model.limmax = {420, 297};
    header.textsize = 2.5;
    header.tracewid = header.sketchinc = 1;
    header.cmlscale = 20;
    header.psolwidth = 5;
    header.psolheight = 80;
    header.dim = OdDbDimVars::iso25();
    header.tdcreate = header.tdupdate = OdDbDate::now();
    header.fingerprintguid = QUuid::createUuid().toString().toUpper();
    header.versionguid = QUuid::createUuid().toString().toUpper();
}

void addScales(OdDbDatabase& database)
{
    int number = 0;
    for (int drawingUnits : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
        // The keys count from A0 while the name tells the ratio: 1:50 is the sixth, so its key is
        // A5, with 1 paper unit to 50 drawing units. The last field is true for 1:1 alone.
        const auto scale = findOrAddNamedEntry<OdDbScale>(database, "ACAD_SCALELIST", QString("A%1").arg(number++));
        scale->edit() = {QString("1:%1").arg(drawingUnits), 1, double(drawingUnits), drawingUnits == 1};
    }
}

} // namespace

OdDbDatabasePtr createDrawing()
{
    // The classes must be registered before objects are created through them.
    registerDatabaseClasses();
    const OdDbDatabasePtr database = odCreate<OdDbDatabase>();
    OdDbHeaderVariables& header = database->editHeader();
    setMetricDefaults(header);
    completeDrawing(*database);

    header.textstyle.safeOpenForWrite<OdDbTextStyleTableRecord>()->edit().fileName = "arial.ttf";
    // Done before the second layout is made, while the last in the list is still the one that
    // `completeDrawing` left.
    header.paper = layoutsOf(*database).back()->data().space;
    createLayout(*database, "Présentation2");
    addScales(*database);
    // Comes last: from here on changes are recorded, so what was built above cannot be undone and
    // does not count as a modification.
    database->endLoading();
    return database;
}

void completeDrawing(OdDbDatabase& database)
{
    // The order matters. The tables and dictionaries come first because the other steps open them.
    // Linetypes precede styles, whose multiline elements refer to them, and styles precede spaces,
    // whose first tile looks up a visual style.
    OdDbHeaderVariables& header = database.editHeader();
    completeRoots(database, header);
    completePlotStyles(database);
    completeMaterials(database, header);
    completeLinetypes(database, header);
    completeLayers(database, header);
    completeStyles(database, header);
    completeSpaces(database, header);
}
