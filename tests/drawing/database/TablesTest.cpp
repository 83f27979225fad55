/*
 * Builds small drawings in memory and checks how layouts, layers, layer filters, purging and
 * importing act on them. Tests mostly fill a drawing through the helpers, run a database
 * operation, then compare a short string or list of numbers with the expected one. A line carries
 * its identity in the x of its end point, so its copy can be recognised in another block or
 * drawing under a new id. Layers and blocks are created on first mention, so a misspelt name adds
 * a record instead of failing.
 */
#include "drawing/database/DrawingImport.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/Purge.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/objects/OdDbSortentsTable.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbDimStyleTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/OdLyLayerFilter.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/database/views/OdDbVisualStyle.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbLine.h"

#include <gmock/gmock.h>

using namespace OdDb;
using testing::ElementsAre;

namespace {

OdDbDatabasePtr newDrawing()
{
    registerStandardClasses();
    return createDrawing();
}

// The layer is looked up in the database that owns the block, so the same helper serves source and
// target drawings. Give lines different x values where endsInDrawOrder has to tell them apart.
OdDbObjectId addLine(OdDbObjectId blockId, const QString& layer, double x = 1)
{
    const auto line = OdDbLine::createObject();
    line->setEndPoint({x, 1, 0});
    line->setLayer(blockId.database()->findOrAddSymbol(kLayerTable, layer));
    return blockId.safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
}

void addReference(OdDbObjectId ownerId, OdDbObjectId blockId)
{
    const auto reference = OdDbBlockReference::createObject();
    reference->setBlockTableRecord(blockId);
    ownerId.safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(reference);
}

// Adds the layer when it is missing, so a bare call such as editLayer(*drawing, "empty") is enough
// to create one.
OdSmartPtr<OdDbLayerTableRecord> editLayer(OdDbDatabase& database, const QString& name)
{
    return database.findOrAddSymbol(kLayerTable, name).safeOpenForWrite<OdDbLayerTableRecord>();
}

std::string namesOf(const OdDbObjectIdArray& records)
{
    QStringList names;
    std::ranges::transform(records, std::back_inserter(names), symbolName);
    return names.join(' ').toStdString();
}

// Gives for example "0:Model 1:Plan 2:Présentation1", so a single comparison covers the tab
// numbers, the names and the order in which layoutsOf lists them.
std::string tabsOf(const OdDbDatabase& database)
{
    QString tabs;
    for (const auto& layout : layoutsOf(database))
        tabs += QString("%1:%2 ").arg(layout->getTabOrder()).arg(layout->getLayoutName());
    return tabs.trimmed().toStdString();
}

std::vector<double> endsInDrawOrder(OdDbObjectId blockId)
{
    std::vector<double> ends;
    for (OdDbObjectId id : blockId.safeOpen<OdDbBlockTableRecord>()->entityIdsInDrawOrder()) {
        // Other entities are skipped. A sheet also holds viewports, and without this test they
        // would have to appear in the expected lists.
        if (const auto line = id.open<OdDbLine>())
            ends.push_back(line->endPoint().x);
    }
    return ends;
}

} // namespace

TEST(NewDrawing, HasAVisualStyleForEveryRenderModeOfTheRibbon)
{
    const OdDbDatabasePtr drawing = newDrawing();
    EXPECT_FALSE(drawing->isModified());
    // Several names share a mode, for example 6 for "Conceptual", "Shades of Gray" and "X-Ray", so
    // a mode does not identify the style it came from.
    const std::pair<const char*, int> modes[] = {{"2dWireframe", 0},    {"Wireframe", 1}, {"Hidden", 2},
                                                 {"Sketchy", 2},        {"Realistic", 4}, {"Conceptual", 6},
                                                 {"Shades of Gray", 6}, {"X-Ray", 6}};
    for (const auto& [name, mode] : modes) {
        // Setting and reading go through two separate temporaries, so the mode has to be kept in
        // the drawing and not in the view object.
        OdAbstractViewPE(*drawing).setVisualStyle(findVisualStyle(*drawing, name));
        EXPECT_EQ(OdAbstractViewPE(*drawing).renderMode(), mode) << name;
    }
}

TEST(Camera, KeepsTheUpVectorItWasGiven)
{
    OdDbCamera camera;
    // The camera looks straight along Z, and these vectors are perpendicular to that and of length
    // 1 (0.36 + 0.64 for the last). They can therefore come back unchanged, with nothing to
    // project or normalise.
    for (const OdGeVector3d& up : {OdGeVector3d{1, 0, 0}, {0, -1, 0}, {-0.6, 0.8, 0}}) {
        camera.lookAt({5, 5, -9}, {5, 5, 0}, up);
        EXPECT_TRUE(camera.upVector().isEqualTo(up));
        EXPECT_TRUE(camera.lookedAt().isEqualTo({5, 5, 0}));
    }
}

TEST(Layouts, AreCopiedMovedRenamedAndDeletedAndAllOfItUndone)
{
    const OdDbDatabasePtr drawing = newDrawing();
    const std::string before = tabsOf(*drawing);
    const OdDbObjectId firstSheet = drawing->getPaperSpaceId();
    // Everything from here to the undo belongs to one record, so a single undo has to take back
    // the copy, the move, the rename and the deletions together.
    drawing->startUndoRecord();

    // Makes this sheet the active one, so the line on the next row lands in its block and is
    // copied along with it.
    setCurrentLayout(*drawing, "Présentation2");
    addLine(drawing->getActiveLayoutBTRId(), "cartouche");
    const OdDbObjectId copy = cloneLayout(*drawing, currentLayoutId(*drawing), "Copie");
    // Tab 0 is Model, so the copy becomes the first sheet and pushes the others back by one.
    moveLayout(copy, 1);
    renameLayout(*drawing, "Copie", "Plan");
    // Differs from the existing "Présentation1" only in the case of its first letter, which is
    // enough to count as a duplicate.
    EXPECT_THROW(renameLayout(*drawing, "Plan", "présentation1"), OdError);
    // This is the current layout. Deleting it must make another one current, here the copy that
    // took over tab 1, and the block of that sheet must then be the one named "*Paper_Space".
    deleteLayout(*drawing, "Présentation2");

    EXPECT_EQ(tabsOf(*drawing), "0:Model 1:Plan 2:Présentation1");
    EXPECT_EQ(currentLayoutId(*drawing), copy);
    EXPECT_EQ(symbolName(drawing->getPaperSpaceId()), "*Paper_Space");
    EXPECT_EQ(copy.safeOpen<OdDbLayout>()->viewportIds().size(), 2u);
    EXPECT_THAT(endsInDrawOrder(drawing->getPaperSpaceId()), ElementsAre(1));
    // Leaves "Plan" as the only sheet. The last sheet must refuse deletion, and so must Model.
    deleteLayout(*drawing, "Présentation1");
    EXPECT_THROW(deleteLayout(*drawing, "Plan"), OdError);
    EXPECT_THROW(deleteLayout(*drawing, "Model"), OdError);

    drawing->undo();
    EXPECT_EQ(tabsOf(*drawing), before);
    EXPECT_TRUE(drawing->header().tilemode);
    // The name "*Paper_Space" moved between blocks along with the current layout, so undo has to
    // hand it back to the block that held it at the start.
    EXPECT_EQ(drawing->findSymbol(kBlockTable, "*Paper_Space"), firstSheet);
}

TEST(Layouts, FromATemplateBringTheirLayersAndKeepTheirDrawOrder)
{
    const OdDbDatabasePtr source = newDrawing(), drawing = newDrawing();
    setCurrentLayout(*source, "Présentation1");
    const OdDbObjectId sheet = source->getPaperSpaceId();
    const OdDbObjectIdArray lines{addLine(sheet, "cadre", 1), addLine(sheet, "cadre", 2), addLine(sheet, "0", 3)};
    OdDbSortentsTable::forBlock(sheet)->moveToTop({lines[0]});
    OdDbSortentsTable::forBlock(sheet)->moveToBottom({lines[2]});
    // Added after the sorting, so the sort table has not been told about it. It must still be
    // drawn last, which makes the expected order 3 2 1 4.
    addLine(sheet, "0", 4);

    const auto copy = cloneLayout(*drawing, currentLayoutId(*source), "A4").safeOpen<OdDbLayout>();
    EXPECT_THAT(endsInDrawOrder(copy->getBlockTableRecordId()), ElementsAre(3, 2, 1, 4));
    EXPECT_EQ(namesOf(openTable(*drawing, kLayerTable)->recordIds()), "0 cadre");
    // Walks through the live objects of the target after the copy. An id that was not translated
    // would still point into the source drawing and fail here.
    for (OdDbObjectId id : drawing->liveObjects()) {
        for (const auto& reference : referencesOf(*id.safeOpen()))
            EXPECT_EQ(reference.id.database(), drawing.get());
    }
}

TEST(Layouts, ASheetWithoutPaperTakesItsOwnInTheDrawingsUnits)
{
    struct Case {
        int insunits;
        OdDbHeaderVariables::Measurement measurement;
        double millimetres;
        OdDbPlotSettings::PlotPaperUnits paperUnits;
    };
    // With insunits 0 the measurement decides: one unit is 25.4 mm in English and 1 mm in metric.
    // Otherwise insunits wins, as in the last two cases, where the paper units go against the
    // measurement.
    for (const Case& c : {Case{0, OdDbHeaderVariables::kEnglish, 25.4, OdDbPlotSettings::kInches},
                          Case{0, OdDbHeaderVariables::kMetric, 1, OdDbPlotSettings::kMillimeters},
                          Case{2, OdDbHeaderVariables::kMetric, 304.8, OdDbPlotSettings::kInches},
                          Case{6, OdDbHeaderVariables::kEnglish, 1000, OdDbPlotSettings::kMillimeters}}) {
        SCOPED_TRACE(c.insunits);
        const OdDbDatabasePtr database = createDrawing();
        database->editHeader().insunits = std::int16_t(c.insunits);
        database->editHeader().measurement = c.measurement;
        // Index 0 is Model, so index 1 is the first sheet.
        const auto sheet = layoutsOf(*database).at(1)->objectId().safeOpenForWrite<OdDbLayout>();
        sheet->editPlotSettings() = OdDbPlotSettings::Data();
        // Limits as a file leaves them out, wherever the sheet keeps them.
        const OdDbSpaceVariables unset;
        // The limits can live in the sheet or in the header, so both are reset. Limits left in
        // either place could supply a size, and the line's extents would no longer decide the
        // paper.
        for (OdDbSpaceVariables* space : {&sheet->edit().space, &database->editHeader().paper}) {
            space->limmin = unset.limmin;
            space->limmax = unset.limmax;
        }
        // Spans 3 by 2 units, which is the paper expected below. At 25.4 mm to the unit that makes
        // 76.2 by 50.8 mm.
        const auto line = OdDbLine::createObject();
        line->setStartPoint({1, 1, 0});
        line->setEndPoint({4, 3, 0});
        sheet->getBlockTableRecordId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);

        const std::optional<OdDbPlotSettings::Data> plotted = sheet->plottedSettings();
        ASSERT_TRUE(plotted);
        EXPECT_EQ(plotted->paperUnits, c.paperUnits);
        EXPECT_NEAR(plotted->paperSize.x, 3 * c.millimetres, 1e-9);
        EXPECT_NEAR(plotted->paperSize.y, 2 * c.millimetres, 1e-9);
        const OdGeExtents2d paper = OdDbPlotSettings::paperAreaOf(*plotted);
        // Back in drawing units the paper must lie exactly over the line, so its corner is at (1,
        // 1) and not at the origin.
        EXPECT_TRUE(paper.min.isEqualTo({1, 1}) && paper.max.isEqualTo({4, 3}));
        EXPECT_NEAR(OdDbPlotSettings::unitsPerMillimetreOf(*plotted), 1 / c.millimetres, 1e-12);
        // The paper is worked out for plotting only. Asking for it must not store it in the sheet.
        EXPECT_FALSE(sheet->hasPaper());
    }
}

TEST(Layers, HaveOverridesOnlyInTheirViewport)
{
    const OdDbDatabasePtr drawing = newDrawing();
    setCurrentLayout(*drawing, "Présentation1");
    const OdDbObjectIdArray viewports = currentLayoutId(*drawing).safeOpen<OdDbLayout>()->viewportIds();
    const auto layer = editLayer(*drawing, "murs");
    layer->setColorIndex(3);
    layer->setColorIndex(4, viewports[1]);
    // A second override in the same viewport replaces the first, so 5 is expected and not 4.
    layer->setColorIndex(5, viewports[1]);
    // Overrides only the transparency, so this viewport must still show the layer's own colour 3.
    layer->setTransparency(OdCmTransparency::fromAlpha(127), viewports[0]);

    EXPECT_EQ(layer->color(viewports[0]).colorIndex(), 3);
    EXPECT_EQ(layer->color(viewports[1]).colorIndex(), 5);
    EXPECT_EQ(layer->transparency(viewports[0]).alpha(), 127);
    EXPECT_EQ(layer->transparency().alpha(), 255);
    // In the colour index 256 means ByLayer, which a layer cannot have as its own colour.
    EXPECT_THROW(layer->setColorIndex(256), OdError);
}

TEST(Layers, AreNarrowedByTheCurrentFilterAndThoseAboveIt)
{
    const OdDbDatabasePtr drawing = newDrawing();
    editLayer(*drawing, "Mur1")->setColorIndex(1);
    editLayer(*drawing, "Mur2")->edit().isLocked = true;
    editLayer(*drawing, "Murs");
    editLayer(*drawing, "Sol")->setColorIndex(1);
    OdLyLayerFilterManager filters(*drawing);
    // The comma separates alternatives, # stands for one digit and case is ignored. The first term
    // takes Mur1, Mur2 and Sol but not Murs, and the second then removes Sol.
    filters.add(filters.root(), "Murs", R"(NAME=="mur#,Sol" AND NAME!="S*")");
    // Nested under "Murs", so a layer has to pass both filters. Sol has colour 1 and is not
    // locked, but the filter above rejects it. Mur2 is locked and no entity uses it, which leaves
    // Mur1.
    filters.add(filters.root().nested[0], "Rouges", R"(( COLOR=="1" AND LOCKED=="False" ) OR USED=="True")");

    EXPECT_EQ(namesOf(filters.acceptedLayers()), "0 Mur1 Mur2 Murs Sol");
    filters.setCurrent(filters.root().nested[0]);
    EXPECT_EQ(namesOf(filters.acceptedLayers()), "Mur1 Mur2");
    filters.setCurrent(filters.root().nested[0].nested[0]);
    EXPECT_EQ(namesOf(filters.acceptedLayers()), "Mur1");
}

TEST(Purge, KeepsWhatAnythingLiveStillUses)
{
    const OdDbDatabasePtr drawing = newDrawing();
    const OdDbObjectId used = drawing->findOrAddSymbol(kBlockTable, "used");
    const OdDbObjectId unused = drawing->findOrAddSymbol(kBlockTable, "unused");
    addReference(drawing->getModelSpaceId(), used);
    addLine(unused, "inBlock");
    addLine(drawing->getPaperSpaceId(), "onPaper");
    // The line is erased again at once, so the layer remains but nothing live uses it.
    addLine(drawing->getModelSpaceId(), "emptied").erase();
    editLayer(*drawing, "empty");
    drawing->editHeader().clayer = drawing->findOrAddSymbol(kLayerTable, "current");

    // The list holds what can go. "inBlock" stays because its line is live even though no
    // reference shows the block, and "current" stays because the header names it.
    EXPECT_EQ(namesOf(purge(*drawing, openTable(*drawing, kLayerTable)->recordIds())), "emptied empty");
    EXPECT_EQ(namesOf(purge(*drawing, openTable(*drawing, kBlockTable)->recordIds())), "unused");
    // Erasing the block takes its line along, which frees "inBlock". The other two names are
    // listed again, so purge only reports and leaves the erasing to the caller.
    unused.erase();
    EXPECT_EQ(namesOf(purge(*drawing, openTable(*drawing, kLayerTable)->recordIds())), "inBlock emptied empty");
}

TEST(Import, MergesRecordsByNameAndNeverMakesABlockContainItself)
{
    const OdDbDatabasePtr source = newDrawing(), drawing = newDrawing();
    editLayer(*source, "murs")->setColorIndex(1);
    // Same name as the source layer apart from case. The import must keep this record with its
    // spelling and its colour 2, and move the imported line onto it.
    editLayer(*drawing, "MURS")->setColorIndex(2);
    // Has the name that insertDrawing is about to give the whole source. Merged by name alone, the
    // reference in the source's model space would point at the block that contains it.
    const OdDbObjectId namesake = source->findOrAddSymbol(kBlockTable, "Plan");
    addLine(namesake, "murs", 7);
    addReference(source->getModelSpaceId(), namesake);

    const OdDbObjectId block = insertDrawing(*drawing, "Plan", *source);
    const OdDbObjectId inner =
        block.safeOpen<OdDbBlockTableRecord>()->entities<OdDbBlockReference>().at(0)->blockTableRecord();
    EXPECT_NE(inner, block);
    EXPECT_THAT(endsInDrawOrder(inner), ElementsAre(7));
    EXPECT_EQ(namesOf(openTable(*drawing, kLayerTable)->recordIds()), "0 MURS");
    EXPECT_EQ(editLayer(*drawing, "murs")->color().colorIndex(), 2);
    // The name is already taken by the first insertion, since block names also ignore case.
    EXPECT_THROW(insertDrawing(*drawing, "plan", *source), OdError);
}

TEST(Import, WblockReplacesTheNewDrawingsOwnStyles)
{
    const OdDbDatabasePtr source = newDrawing();
    // Changes the style that the source header makes current, so a value of 9 in the copy can only
    // have come from the source.
    source->header().dimstyle.safeOpenForWrite<OdDbDimStyleTableRecord>()->edit().dimtxt = 9;
    source->findOrAddSymbol(kDimStyleTable, "Autre");

    const OdDbDatabasePtr copy = wblock(openTable(*source, kDimStyleTable)->recordIds());
    // "Standard" appears once: the source's record takes the place of the one a new drawing starts
    // with.
    EXPECT_EQ(namesOf(openTable(*copy, kDimStyleTable)->recordIds()), "Standard Autre");
    const OdDbDimVars& vars = copy->header().dimstyle.safeOpen<OdDbDimStyleTableRecord>()->data();
    EXPECT_EQ(vars.dimtxt, 9);
    // The style's reference to a text style must lead to the copy's own record and not back into
    // the source.
    EXPECT_EQ(vars.dimtxsty, copy->header().textstyle);
}
