/*
 * Builds small drawings that refer to one another by path, saves them in a scratch folder, then
 * drives the program by typed commands and dialog steps to load, unload, bind, detach and resave
 * those references. Checks read either the open drawing, where a loaded reference has its
 * contents, or a saved file read back with readDrawingFile, which shows only what the save kept.
 * The files must be on disk before the command or call that loads them, since a reference stores
 * just a name and a path.
 */
#include "app/layers/LayerHelpers.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/formats/DrawingFile.h"
#include "io/xref/XrefLoader.h"
#include "program/ProgramTest.h"

#include <QDir>

#include <gmock/gmock.h>

namespace {

// Adds a block record marked as a reference, with its path, and one insert of it in model space.
// Nothing is read from `path` here, so the block stays empty until the drawing is saved and
// opened, or reloadXref is called on the returned id.
OdDbObjectId referenceOf(OdDbDatabase& database, const QString& path, const QString& name)
{
    const auto block = OdDbBlockTableRecord::createObject();
    block->setName(name);
    block->edit().isXref = true;
    block->edit().xrefPath = path;
    const OdDbObjectId id = openTableForWrite(database, OdDb::kBlockTable)->add(block);
    const auto insert = OdDbBlockReference::createObject();
    insert->setBlockTableRecord(id);
    database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(insert);
    return id;
}

/// refs/plan.dxf draws a line on "walls" and refers to door.dxf, which draws a circle and refers back to plan.dxf.
void writeReferencedDrawings(const QString& folder)
{
    QDir().mkpath(folder);
    const OdDbDatabasePtr plan = createDrawing();
    const auto line = OdDbLine::createObject();
    line->setEndPoint({10, 0, 0});
    line->setLayer(GetOrCreateLayer(*plan, "walls", 3, false));
    plan->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
    // The path is relative to the folder of plan.dxf, not to that of the drawing which refers to
    // the plan: a host one folder up still has to find refs/door.dxf.
    referenceOf(*plan, "door.dxf", "door");
    saveDrawingFile(*plan, folder + "/plan.dxf");

    const OdDbDatabasePtr door = createDrawing();
    const auto circle = OdDbCircle::createObject();
    circle->setRadius(2);
    door->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(circle);
    // Closes the circle plan, door, plan, so a loader that followed every reference would never
    // end.
    referenceOf(*door, "plan.dxf", "plan");
    saveDrawingFile(*door, folder + "/door.dxf");
}

// Looks a block up by its full name, which for a nested reference is prefixed by its parent's, as
// in "plan|door". The last step is open rather than safeOpen, so that a test can assert on the
// pointer.
OdSmartPtr<const OdDbBlockTableRecord> block(OdDbDatabase& database, const QString& name)
{
    return database.tableId(OdDb::kBlockTable).safeOpen<OdDbSymbolTable>()->getAt(name).open<OdDbBlockTableRecord>();
}

} // namespace

using Xref = ProgramTest;

TEST_F(Xref, LoadsNestedReferencesByRelativePathsOnOpeningAndSavesNoneOfTheirContents)
{
    writeReferencedDrawings(scratch("site/refs"));
    run("new\nsave $SCRATCH/site/host.dwg");
    referenceOf(database(), "refs/plan.dxf", "plan");
    run("save $SCRATCH/site/host.dwg\nclose");
    // Once the folder is renamed, the old location no longer exists. The reference can then be
    // found only by applying "refs/plan.dxf" to the place where host.dwg lies now.
    ASSERT_TRUE(QDir().rename(scratch("site"), scratch("moved")));
    run("open $SCRATCH/moved/host.dwg");

    const auto plan = block(database(), "plan");
    ASSERT_TRUE(plan);
    EXPECT_EQ(xrefStatus(plan->objectId()), XrefStatus::kLoaded);
    EXPECT_EQ(plan->entities<OdDbLine>().size(), 1u);
    // The layer "walls" of the plan arrives under the reference's name, which keeps it apart from
    // a layer "walls" of the host.
    EXPECT_EQ(plan->entities<OdDbLine>().at(0)->layer(), "plan|walls");
    EXPECT_TRUE(plan->entities<OdDbLine>().at(0)->layerId().safeOpen<OdDbLayerTableRecord>()->isDependent());
    // The door came with the plan; the plan inside the door would be the plan itself.
    const auto door = block(database(), "plan|door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->entities<OdDbCircle>().size(), 1u);
    const XrefNode graph = xrefGraph(database());
    // The graph runs host, plan, door, plan: one child at each level, and the innermost plan is
    // listed as unresolved instead of being loaded again.
    ASSERT_EQ(graph.children.size(), 1u);
    ASSERT_EQ(graph.children[0].children.size(), 1u);
    EXPECT_EQ(graph.children[0].children[0].children.at(0).status, XrefStatus::kUnresolved);

    // What the reference shows is read from its file, not kept in the drawing.
    const OdDbDatabasePtr saved = readDrawingFile(scratch("moved/host.dwg")).database;
    EXPECT_TRUE(block(*saved, "plan")->entityIds().empty());

    // A reload that finds no file must also empty the block, rather than leave the contents of the
    // earlier load on show.
    QFile::remove(scratch("moved/refs/plan.dxf"));
    EXPECT_EQ(reloadXref(plan->objectId()), XrefStatus::kNotFound);
    EXPECT_TRUE(plan->entityIds().empty());

    // Opened again without its reference, the drawing says which one it misses.
    EXPECT_THAT(run("copy $SCRATCH/moved/host.dwg $SCRATCH/moved/again.dwg\nopen $SCRATCH/moved/again.dwg"),
                testing::Contains("console: Référence externe introuvable : plan (refs/plan.dxf)"));
}

TEST_F(Xref, UnloadsBindsAndDetachesEachAsOneStepThatUndoes)
{
    writeReferencedDrawings(scratch("refs"));
    run("new");
    const OdDbObjectId plan = referenceOf(database(), scratch("refs/plan.dxf"), "plan");
    reloadXref(plan);
    // The two entities are the plan's line and its insert of the door.
    ASSERT_EQ(plan.safeOpen<OdDbBlockTableRecord>()->entityIds().size(), 2u);

    // Each dialog run, from opening it to OK, has to be one undo step: a single Ctrl+Z brings back
    // both entities here, and likewise reverses the binding and the detaching below.
    run({"type _XREFMAN", "cell references > plan > Reference Name", "press Décharger", "press OK"});
    EXPECT_EQ(xrefStatus(plan), XrefStatus::kUnloaded);
    EXPECT_TRUE(plan.safeOpen<OdDbBlockTableRecord>()->entityIds().empty());
    run("key Ctrl+Z");
    EXPECT_EQ(plan.safeOpen<OdDbBlockTableRecord>()->entityIds().size(), 2u);

    run({"type _XREFMAN", "cell references > plan > Reference Name", "press Lier", "press OK"});
    // Binding turns the reference into an ordinary block, and its layer loses the prefix:
    // "plan|walls" becomes "walls".
    EXPECT_FALSE(plan.safeOpen<OdDbBlockTableRecord>()->data().isXref);
    EXPECT_EQ(plan.safeOpen<OdDbBlockTableRecord>()->entities<OdDbLine>().at(0)->layer(), "walls");
    run("key Ctrl+Z");
    EXPECT_TRUE(plan.safeOpen<OdDbBlockTableRecord>()->data().isXref);

    run({"type _XREFMAN", "cell references > plan > Reference Name", "press Détacher", "press OK"});
    // Detaching erases the block record together with its insert, so the id no longer opens. Undo
    // must restore both, under the same id.
    EXPECT_FALSE(plan.open());
    EXPECT_TRUE(entities<OdDbBlockReference>().empty());
    run("key Ctrl+Z");
    EXPECT_TRUE(plan.open());
    EXPECT_EQ(entities<OdDbBlockReference>().size(), 1u);
}

TEST_F(Xref, AnOverlayShowsOnlyInTheDrawingThatNamesIt)
{
    writeReferencedDrawings(scratch("refs"));
    const OdDbDatabasePtr site = createDrawing();
    // referenceOf marks the block as an ordinary reference, so that flag is cleared and the
    // overlay flag set in its place before saving.
    const auto door = referenceOf(*site, "door.dxf", "door").safeOpenForWrite<OdDbBlockTableRecord>();
    door->edit().isXref = false;
    door->edit().isOverlay = true;
    saveDrawingFile(*site, scratch("refs/site.dxf"));

    run("open $SCRATCH/refs/site.dxf");
    EXPECT_EQ(block(database(), "door")->entities<OdDbCircle>().size(), 1u);
    run("new");
    const OdDbObjectId outer = attachXref(database(), scratch("refs/site.dxf"), "site");
    // No insert of the attached block is placed in this drawing, hence kUnreferenced rather than
    // kLoaded. Its nested overlay still has a record, "site|door", but no contents.
    EXPECT_EQ(xrefStatus(outer), XrefStatus::kUnreferenced);
    EXPECT_TRUE(block(database(), "site|door")->entityIds().empty());
}

TEST_F(Xref, OneThatIsNotFoundKeepsTheLayersAndLinetypesThatCameWithItInEverySave)
{
    // As another program leaves them: records of the reference, set by the user, while its file is missing.
    const OdDbDatabasePtr host = createDrawing();
    const OdDbObjectId plan = referenceOf(*host, "refs/plan.dwg", "plan");
    const auto dashed = OdDbLinetypeTableRecord::createObject();
    dashed->setName("plan|dashed");
    dashed->setDependent(plan);
    // A positive length is a dash and a negative one a gap: 2 drawn, 1 left open.
    dashed->edit().dashes = {{.length = 2}, {.length = -1}};
    const auto walls = OdDbLayerTableRecord::createObject();
    walls->setName("plan|walls");
    walls->setDependent(plan);
    walls->setColorIndex(3);
    walls->edit().isFrozen = true;
    // The linetype goes into its table first, because the layer refers to it by the id that add
    // returns.
    walls->setLinetypeObjectId(openTableForWrite(*host, OdDb::kLinetypeTable)->add(dashed));
    openTableForWrite(*host, OdDb::kLayerTable)->add(walls);
    saveDrawingFile(*host, scratch("host.dwg"));

    EXPECT_THAT(run("open $SCRATCH/host.dwg"),
                testing::Contains("console: Référence externe introuvable : plan (refs/plan.dwg)"));
    EXPECT_EQ(xrefStatus(block(database(), "plan")->objectId()), XrefStatus::kNotFound);
    QStringList audits;
    // The number follows the file name in the save command and picks the format. All four files
    // are saved from the same open drawing, so a save that dropped the dependent records from it
    // would also show in the later passes.
    for (const auto& [name, row] :
         {std::pair{"saved.dwg", 21}, {"saved2000.dwg", 26}, {"saved.dxf", 1}, {"saved2000.dxf", 6}}) {
        SCOPED_TRACE(name);
        run(QString("save $SCRATCH/%1 %2").arg(name).arg(row));
        // Reading the file directly shows what was written, without the open command's search for
        // references.
        const OdDbDatabasePtr saved = readDrawingFile(scratch(name)).database;
        const auto layer = openTable(*saved, OdDb::kLayerTable)->getAt("plan|walls").open<OdDbLayerTableRecord>();
        ASSERT_TRUE(layer);
        EXPECT_TRUE(layer->isDependent());
        EXPECT_TRUE(layer->isFrozen());
        EXPECT_EQ(layer->color().colorIndex(), 3);
        EXPECT_EQ(symbolName(layer->data().linetype), "plan|dashed");
        EXPECT_TRUE(layer->data().linetype.safeOpen<OdDbLinetypeTableRecord>()->isDependent());
        // Only the DXF files go to the outside reader, both in a single run after the loop; it
        // must end with code 0 and print nothing.
        if (QString(name).endsWith(".dxf"))
            audits << "-" << scratch(name);
    }
    const ToolResult audit = runReader("audit_dxf.py", audits);
    EXPECT_EQ(audit.exitCode, 0) << qPrintable(audit.errors);
    EXPECT_EQ(audit.output, "");
}

// The name holds spaces and a hyphen and differs from the path by its ending, so the message shows
// whether each format kept the two apart and unaltered.
TEST_F(Xref, OneThatIsNotFoundIsNamedWithItsPathOnOpeningEveryOldVersionThatSavesIt)
{
    const OdDbDatabasePtr host = createDrawing();
    referenceOf(*host, "Mechanical - Xref.dwg", "Mechanical - Xref");
    saveDrawingFile(*host, scratch("host.dwg"));
    run("open $SCRATCH/host.dwg");
    // DWG R11/12, DXF R12, R10 and R9, binary DXF R10.
    for (const auto& [name, row] :
         {std::pair{"r12.dwg", 29}, {"r12.dxf", 9}, {"r10.dxf", 10}, {"r9.dxf", 11}, {"r10-binary.dxf", 20}}) {
        SCOPED_TRACE(name);
        run(QString("save $SCRATCH/%1 %2").arg(name).arg(row));
        EXPECT_THAT(run(QString("copy $SCRATCH/%1 $SCRATCH/again-%1\nopen $SCRATCH/again-%1").arg(name)),
                    testing::Contains("console: Référence externe introuvable : Mechanical - Xref "
                                      "(Mechanical - Xref.dwg)"));
        // Closes the copy just opened, so that the next pass saves the host again and not a
        // drawing that has already been through an old format.
        run("close");
    }
}
