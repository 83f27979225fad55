/*
 * Builds small drawings in memory and sends them through a file format, so that a test works on
 * what a reader makes of a sheet whose set-up names no paper. Both public builders start from
 * buildSheetWithoutPaper and end with readBack, so the drawing returned is the one read and not
 * the one built. Positions are counted in forty-seconds of the sheet's width, which lets one set
 * of numbers serve the inch sheet and the metric one.
 */
#include "SheetFixtures.h"

#include "drawing/database/NewDrawing.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/formats/DrawingFile.h"

namespace {

constexpr double kInch = 25.4;

// Corners run counterclockwise from the lower left. Closing the polyline draws the fourth side, so
// the first corner is not repeated.
void addFrame(const OdDbBlockTableRecord& block, const OdGeExtents2d& box)
{
    const auto frame = OdDbPolyline::createObject();
    for (const OdGePoint2d& corner :
         {box.min, OdGePoint2d(box.max.x, box.min.y), box.max, OdGePoint2d(box.min.x, box.max.y)})
        frame->appendVertex(corner);
    frame->setClosed(true);
    block.appendOdDbEntity(frame);
}

OdDbObjectId addLayer(OdDbDatabase& database, const QString& name, bool isPlottable)
{
    const auto layer = OdDbLayerTableRecord::createObject();
    layer->setName(name);
    layer->edit().isPlottable = isPlottable;
    return database.tableId(OdDb::kLayerTable).safeOpenForWrite<OdDbSymbolTable>()->add(layer);
}

} // namespace

const std::vector<SheetFixture>& sheetFixtures()
{
    // The inch sheet is 42 by 30 drawing units and 1066.8 by 762 millimetres; the metric one has
    // the same numbers in both, its unit being the millimetre.
    static const std::vector<SheetFixture> fixtures{
        {"inches", 1, OdDbHeaderVariables::kEnglish, {{0, 0}, {42, 30}}, false, 42 * kInch, 30 * kInch},
        {"millimetres", 4, OdDbHeaderVariables::kMetric, {{0, 0}, {841, 594}}, true, 841, 594},
    };
    return fixtures;
}

namespace {

/// What the building-design program writes: no device, no paper, the layout plotted at 1:1.
void clearPlotSettings(OdDbPlotSettings& layout)
{
    // A fresh set-up replaces the whole of the old one, so nothing that createDrawing gave the
    // layout remains. Paper units are inches on the metric sheet too, so they do not tell the
    // sheet's scale.
    OdDbPlotSettings::Data empty;
    empty.deviceName.clear();
    empty.paperUnits = OdDbPlotSettings::kInches;
    empty.plotType = OdDbPlotSettings::kLayout;
    layout.editPlotSettings() = empty;
}

// Object ids taken from the built drawing do not carry over: look objects up again in the one
// returned.
OdDbDatabasePtr readBack(OdDbDatabase& database, OdDbFileFormat format)
{
    return readDrawing(writeDrawing(database, {format}).bytes).database;
}

OdDbDatabasePtr buildSheetWithoutPaper(const SheetFixture& fixture)
{
    const OdDbDatabasePtr database = createDrawing();
    database->editHeader().insunits = std::int16_t(fixture.units);
    database->editHeader().measurement = fixture.measurement;
    // The layouts at 1 and 2 become "Layout1" here and "Layout2" in drawingWithoutPaper, so a new
    // drawing must come with at least three.
    renameLayout(*database, layoutsOf(*database).at(1)->getLayoutName(), "Layout1");
    setCurrentLayout(*database, "Layout1");
    const auto layout = currentLayoutId(*database).safeOpenForWrite<OdDbLayout>();
    clearPlotSettings(*layout);
    const OdDbSpaceVariables unset;
    OdDbSpaceVariables& space = database->editHeader().paper;
    space.limmin = fixture.setsLimits ? fixture.sheet.min : unset.limmin;
    space.limmax = fixture.setsLimits ? fixture.sheet.max : unset.limmax;

    const auto block = layout->getBlockTableRecordId().safeOpen<OdDbBlockTableRecord>();
    for (const auto& viewport : block->entities<OdDbViewport>()) {
        if (viewport->objectId() == layout->overallVportId()) {
            // The sheet's own viewport as such files leave it: on the limits of a file that gives none.
            const auto own = upgradeOpen(*viewport);
            // Covers 0 to 12 across and 0 to 9 up in the units of either sheet, far less than 42
            // by 30 or 841 by 594.
            own->edit().centerPoint = {6, 4.5, 0};
            own->edit().width = 12;
            own->edit().height = 9;
            own->editView().camera.center = {6, 4.5};
            own->editView().camera.height = 12;
        } else {
            // Clears the block of other viewports, so that the large frame added below is the one
            // besides the sheet's own.
            upgradeOpen(*viewport)->erase();
        }
    }
    const OdGeExtents2d& sheet = fixture.sheet;
    // 1 on the inch sheet, and 841 / 42, about 20.02, on the metric one.
    const double unit = sheet.diagonal().x / 42;
    addFrame(*block, sheet);
    addFrame(*block, {sheet.min + OdGeVector2d(unit, unit), sheet.max - OdGeVector2d(unit, unit)});
    const auto title = OdDbText::createObject();
    title->setPosition({sheet.max.x - 10 * unit, sheet.min.y + 2 * unit, 0});
    title->setHeight(unit / 2);
    title->setTextString("A101 FLOOR PLAN");
    block->appendOdDbEntity(title);
    // Far larger than the sheet, and kept off paper by its layer.
    const auto frame = OdDbViewport::createObject();
    // Runs from -12 to 212 units across and from -18 to 198 up, beyond the sheet on all four
    // sides. The zoom test repeats these bounds, so change both together.
    frame->edit().centerPoint = {100 * unit, 90 * unit, 0};
    frame->edit().width = 224 * unit;
    frame->edit().height = 216 * unit;
    frame->editView().camera.height = 216 * unit;
    block->appendOdDbEntity(frame);
    frame->setLayer(addLayer(*database, "G-ANNO-NPLT", false));
    return database;
}

} // namespace

OdDbDatabasePtr sheetWithoutPaper(const SheetFixture& fixture, OdDbFileFormat format)
{
    return readBack(*buildSheetWithoutPaper(fixture), format);
}

OdDbDatabasePtr drawingWithoutPaper(const SheetFixture& fixture, OdDbFileFormat format)
{
    const OdDbDatabasePtr database = buildSheetWithoutPaper(fixture);
    const double unit = fixture.sheet.diagonal().x / 42;
    const auto model = database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    addFrame(*model, {{0, 0}, {60 * unit, 20 * unit}});
    const auto room = OdDbCircle::createObject();
    // Spans 40 to 50 units across and 5 to 15 up, inside the frame, so the model's extents stay 60
    // by 20.
    room->setCenter({45 * unit, 10 * unit, 0});
    room->setRadius(5 * unit);
    model->appendOdDbEntity(room);
    clearPlotSettings(*findLayoutNamed(*database, kModelLayoutName).safeOpenForWrite<OdDbLayout>());

    // Never set up, and never shown: nothing in its block, not even its own viewport.
    renameLayout(*database, layoutsOf(*database).at(2)->getLayoutName(), "Layout2");
    const auto never = findLayoutNamed(*database, "Layout2").safeOpenForWrite<OdDbLayout>();
    clearPlotSettings(*never);
    const OdDbSpaceVariables unset;
    never->edit().space.limmin = unset.limmin;
    never->edit().space.limmax = unset.limmax;
    // Comes last because buildSheetWithoutPaper leaves "Layout1" current, and the file must record
    // the model as current.
    setCurrentLayout(*database, kModelLayoutName);
    return readBack(*database, format);
}
