/*
 * Checks that a drawing still finds its picture, PDF page and external reference after it is saved
 * into another folder, inserted into another drawing or opened without them. The fixture lays out
 * real files in scratch folders, attachAll builds and saves the drawing that shows them, and the
 * tests then run program commands and compare the stored paths and the console lines. Each test
 * has to call attachAll first, because the helpers look up the entries that it makes by name.
 */
#include "drawing/database/DrawingImport.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/objects/NamedEntries.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/images/OdDbRasterImage.h"
#include "drawing/entities/images/OdDbRasterImageDef.h"
#include "drawing/entities/images/OdDbUnderlayDefinition.h"
#include "drawing/entities/images/OdDbUnderlayReference.h"
#include "drawing/formats/DrawingFile.h"
#include "io/xref/XrefLoader.h"
#include "program/ProgramTest.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// Shared by attachAll and pdfDefinition, so that the entry made by the one is found by the other.
constexpr char kPdfDictionary[] = "ACAD_PDFDEFINITIONS";

/// A drawing in old/ that shows img/site.png, docs/plan.pdf and refs/door.dxf by relative paths, and names a
/// picture that is not there.
class AttachedFiles : public ProgramTest {
protected:
    AttachedFiles()
    {
        QDir().mkpath(scratch("old/img"));
        QDir().mkpath(scratch("old/docs"));
        QDir().mkpath(scratch("old/refs"));
        QDir().mkpath(scratch("new/deep/er"));
        // The width of 40 pixels is what later proves that the file itself was read.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(scratch("old/img/site.png"));
        QFile pdf(scratch("old/docs/plan.pdf"));
        // EXPECT rather than ASSERT, since a fatal assertion returns from its function and cannot
        // be used in a constructor.
        EXPECT_TRUE(pdf.open(QIODevice::WriteOnly));
        // The box of 144 by 72 points is 2 by 1 inches, the page size that the tests expect.
        pdf.write("%PDF-1.4\n1 0 obj << /Type /Page /MediaBox [0 0 144 72] >> endobj\n");
        const OdDbDatabasePtr door = createDrawing();
        // One circle, which expectEachFound counts in the loaded reference.
        door->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(OdDbCircle::createObject());
        saveDrawingFile(*door, scratch("old/refs/door.dxf"));
        const CRegistryHelper settings(CRegistryHelper::kCommandsKey);
        // Set before any command runs, so that attaching a picture does not depend on values left
        // in the settings.
        settings.WriteInt("ImageIsCheckPoint", 0);
        settings.WriteInt("ImageIsRelatif", 0);
    }

    void attachAll()
    {
        // Saved before anything is attached, so that the drawing has a folder from which relative
        // paths can be worked out.
        run("new\nsave $SCRATCH/old/plan.dwg\ntype _IMAGEATTACH\nfile $SCRATCH/old/img/site.png\npress OK");
        OdDbDatabase& drawing = database();
        const auto pdf = findOrAddNamedEntry<OdDbPdfDefinition>(drawing, kPdfDictionary, "plan - 1");
        // Written with a backslash on purpose: a rebased path must keep the separator that it came
        // with.
        pdf->edit() = {.sourceFileName = "docs\\plan.pdf", .itemName = "1"};
        const auto underlay = OdDbPdfReference::createObject();
        underlay->edit().definition = pdf->objectId();
        drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(underlay);
        const auto insert = OdDbBlockReference::createObject();
        insert->setBlockTableRecord(attachXref(drawing, "refs/door.dxf", "door"));
        drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(insert);
        // Only a definition is made, with no picture that shows it and no file behind it. Tests
        // rely on both: the path cannot be rebased, and nothing on the drawing misses it.
        OdDbRasterImageDef::findOrAdd(drawing, "gone", "img/gone.png");
        // Saved again because several tests read plan.dwg from disk and need the attachments in
        // it.
        run("save $SCRATCH/old/plan.dwg");
    }

    /// Those of the picture, the page, the reference and the missing picture, as far as the drawing has them.
    QStringList storedPaths()
    {
        QStringList paths{imageDefinition("site")->sourceFileName(), pdfDefinition()->data().sourceFileName,
                          door()->data().xrefPath};
        // An inserted drawing leaves this entry behind, so the list has three paths there and four
        // elsewhere.
        if (const auto gone = findNamedEntry(database(), OdDbRasterImageDef::kDictionary, "gone"))
            paths << gone.safeOpen<OdDbRasterImageDef>()->sourceFileName();
        return paths;
    }
    OdSmartPtr<const OdDbRasterImageDef> imageDefinition(const QString& name)
    {
        return findNamedEntry(database(), OdDbRasterImageDef::kDictionary, name).safeOpen<OdDbRasterImageDef>();
    }
    OdSmartPtr<const OdDbPdfDefinition> pdfDefinition()
    {
        return findNamedEntry(database(), kPdfDictionary, "plan - 1").safeOpen<OdDbPdfDefinition>();
    }
    OdSmartPtr<const OdDbBlockTableRecord> door()
    {
        return database().findSymbol(OdDb::kBlockTable, "door").safeOpen<OdDbBlockTableRecord>();
    }

    /// Each attachment shows its file, from wherever the drawing is.
    void expectEachFound()
    {
        EXPECT_EQ(imageDefinition("site")->image().width(), 40);
        EXPECT_EQ(pdfDefinition()->pageSize(), (OdGeVector2d{2, 1}));
        EXPECT_EQ(xrefStatus(door()->objectId()), XrefStatus::kLoaded);
        EXPECT_EQ(door()->entities<OdDbCircle>().size(), 1u);
    }
};

} // namespace

TEST_F(AttachedFiles, SavedAsIntoASiblingAndADeeperFolderEachAttachmentIsFoundFromThere)
{
    attachAll();
    const QString notFound =
        "console: Fichier joint introuvable depuis " + scratch("old") + ", son chemin relatif reste img/gone.png";

    // The one path that leads to no file is reported with the folder that the drawing left, and
    // stays as it was.
    EXPECT_EQ(run("save $SCRATCH/new/plan.dwg").filter("introuvable"), QStringList{notFound});
    // The open drawing lives there now too.
    EXPECT_EQ(storedPaths(),
              (QStringList{"../old/img/site.png", "..\\old\\docs\\plan.pdf", "../old/refs/door.dxf", "img/gone.png"}));
    // Opening the file again shows that the new paths were written to it, not just set in the open
    // drawing.
    run("close\nopen $SCRATCH/new/plan.dwg");
    expectEachFound();

    // This move starts from paths that were already rebased: ../old/img/site.png seen from new
    // becomes ../../../old/img/site.png seen from new/deep/er, one step up for each folder level.
    run("save $SCRATCH/new/deep/er/plan.dwg\nclose\nopen $SCRATCH/new/deep/er/plan.dwg");
    EXPECT_EQ(storedPaths(), (QStringList{"../../../old/img/site.png", "..\\..\\..\\old\\docs\\plan.pdf",
                                          "../../../old/refs/door.dxf", "img/gone.png"}));
    expectEachFound();
}

TEST_F(AttachedFiles, AMoveIsNoStepOfUndoAndASaveInPlaceOrAFailedOneChangesNoPath)
{
    attachAll();
    const QStringList asAttached = storedPaths();
    // Another name and format but the same folder, so no path has to change and even the missing
    // picture goes unreported.
    EXPECT_EQ(run("save $SCRATCH/old/again.dxf").filter("introuvable"), QStringList{});
    EXPECT_EQ(storedPaths(), asAttached);
    // A save that fails leaves the drawing where it was.
    EXPECT_THROW(saveDrawingFile(database(), scratch("nowhere/plan.dxf")), OdError);
    EXPECT_EQ(storedPaths(), asAttached);
    EXPECT_EQ(database().filename(), scratch("old/again.dxf"));

    run("type _LINE 0,0 10,0\nkey Esc\nsave $SCRATCH/new/plan.dxf");
    const QStringList moved = storedPaths();
    // Without this the later comparison with moved would also pass if the save had rebased
    // nothing.
    ASSERT_NE(moved, asAttached);
    EXPECT_FALSE(document().IsModified());
    // Undo takes back the line, not the move, and the drawing differs from its file again.
    run("key Ctrl+Z");
    EXPECT_TRUE(entities<OdDbLine>().empty());
    EXPECT_EQ(storedPaths(), moved);
    EXPECT_TRUE(document().IsModified());
    expectEachFound();
}

TEST_F(AttachedFiles, UndoAndRedoAfterTheMoveBringBackNoPathFromTheOldFolder)
{
    attachAll();
    // The second picture of the file changes its definition, and the erased page is kept as it was, for undo.
    run("type _IMAGEATTACH\nfile $SCRATCH/old/img/site.png\npress OK");
    // The erase below is not run as a command, so it needs a step of its own for the first undo to
    // take back.
    database().startUndoRecord();
    pdfDefinition()->objectId().erase();
    run("save $SCRATCH/new/plan.dxf");
    const QStringList moved{"../old/img/site.png", "..\\old\\docs\\plan.pdf", "../old/refs/door.dxf", "img/gone.png"};

    // Brings back the erased page. It was not in the drawing during the save, so its path is right
    // only if the copy held for undo was rebased as well.
    run("key Ctrl+Z");
    EXPECT_EQ(storedPaths(), moved);
    // Takes back the second picture and with it the earlier state of the shared definition, which
    // also dates from the old folder.
    run("key Ctrl+Z");
    EXPECT_EQ(entities<OdDbRasterImage>().size(), 1u);
    EXPECT_EQ(storedPaths(), moved);
    expectEachFound();
    // Redo must not restore an old path either.
    run("key Ctrl+Y");
    EXPECT_EQ(entities<OdDbRasterImage>().size(), 2u);
    EXPECT_EQ(storedPaths(), moved);
}

TEST_F(AttachedFiles, ADrawingInsertedFromAnotherFolderBringsWhatItShows)
{
    attachAll();
    run("close\nnew\nsave $SCRATCH/new/host.dwg");
    // Read from old while the open drawing lives in new, so the paths have to be rebased as part
    // of the insertion.
    const OdDbDatabasePtr plan = readDrawingFile(scratch("old/plan.dwg")).database;
    insertDrawing(database(), "plan", *plan);

    // What no entity shows, such as the missing picture, does not come along.
    EXPECT_EQ(storedPaths(), (QStringList{"../old/img/site.png", "..\\old\\docs\\plan.pdf", "../old/refs/door.dxf"}));
    EXPECT_EQ(imageDefinition("site")->image().width(), 40);
    EXPECT_EQ(pdfDefinition()->pageSize(), (OdGeVector2d{2, 1}));
}

TEST_F(AttachedFiles, OpenedWithoutItsFilesTheDrawingNamesEachPictureUnderlayAndReferenceThatItShowsOnce)
{
    attachAll();
    // A second picture of the same file, on the sheet.
    run("type _IMAGEATTACH\nfile $SCRATCH/old/img/site.png\npress OK");
    // Shares the definition with the two pictures in model space. Three pictures of one file must
    // still give a single line when it is missing.
    const auto sheetPicture = OdDbRasterImage::createObject();
    sheetPicture->setImageDefId(imageDefinition("site")->objectId());
    database().getPaperSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(sheetPicture);
    run("save $SCRATCH/old/plan.dwg\nclose");
    // Everything found, and the picture that nothing shows is not missed.
    EXPECT_EQ(run("open $SCRATCH/old/plan.dwg\nclose").filter("introuvable"), QStringList{});

    // The drawing is closed by now and the files go only after it opened cleanly, so the lines
    // below come from their absence alone.
    for (const char* gone : {"old/img/site.png", "old/docs/plan.pdf", "old/refs/door.dxf"})
        ASSERT_TRUE(QFile::remove(scratch(gone)));
    // One line for each attachment, reference first, then image, then underlay. The list is
    // compared in order, and img/gone.png is still not named.
    EXPECT_EQ(run("open $SCRATCH/old/plan.dwg").filter("introuvable"),
              (QStringList{"console: Référence externe introuvable : door (refs/door.dxf)",
                           "console: Image introuvable : site (img/site.png)",
                           "console: Sous-couche introuvable : plan - 1 (docs\\plan.pdf)"}));
}
