/*
 * Checks the undo history of a drawing: where one step ends, what a rollback discards, and what
 * the modified flag and the reactors make of it. The tests change lines, layers or header
 * variables between calls to startUndoRecord, step back or forward, and read the state again
 * through object ids, which stay valid across erasing and undoing. A new line has its end at x =
 * 0, so a length of 0 means that the changes are gone.
 */
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbReactors.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "support/SampleDrawings.h"

namespace {

class Undo : public testing::Test {
protected:
    OdDbObjectId addLine()
    {
        return drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(OdDbLine::createObject());
    }
    static void setLength(OdDbObjectId line, double x) { line.safeOpenForWrite<OdDbLine>()->setEndPoint({x, 0, 0}); }
    static double length(OdDbObjectId line) { return line.safeOpen<OdDbLine>()->endPoint().x; }

    OdDbDatabasePtr drawing = createDrawing();
};

} // namespace

TEST_F(Undo, OneStepIsOneCommandWhateverEmptyMarksSurroundIt)
{
    drawing->startUndoRecord();
    const OdDbObjectId line = addLine();
    drawing->startUndoRecord();
    // The record begun just before is empty and must not become a step of its own.
    drawing->startUndoRecord();
    setLength(line, 5);
    addLine();
    // Nothing in this record has a lasting effect: the length is already 5, the added line is
    // erased again and the header is opened without a change. The undo below must therefore reach
    // the record before it.
    drawing->startUndoRecord();
    setLength(line, 5);
    addLine().erase();
    drawing->editHeader();

    drawing->undo();
    EXPECT_EQ(modelSpaceCounts(*drawing), "LINE=1");
    EXPECT_EQ(length(line), 0);
    // An empty mark after an undo must not throw away what can be redone.
    drawing->startUndoRecord();
    drawing->redo();
    EXPECT_EQ(modelSpaceCounts(*drawing), "LINE=2");
    EXPECT_EQ(length(line), 5);
}

TEST_F(Undo, RollbackLeavesNothingToRedoAndTransactionsNest)
{
    const OdDbObjectId line = addLine();
    const OdDbUndoMark mark = drawing->startUndoRecord();
    {
        OdDbTransaction outer(*drawing);
        setLength(line, 1);
        {
            // Never committed, so leaving the scope takes the length back from 2 to 1. The outer
            // transaction then commits that 1.
            const OdDbTransaction inner(*drawing);
            setLength(line, 2);
        }
        outer.commit();
    }
    EXPECT_EQ(length(line), 1);
    drawing->startUndoRecord();
    line.erase();

    // Goes back over two records, so both the erased line and its first length return. Adding the
    // line came before the mark and can still be undone.
    drawing->rollback(mark);
    EXPECT_EQ(length(line), 0);
    EXPECT_FALSE(drawing->hasRedo());
    EXPECT_TRUE(drawing->hasUndo());
}

TEST_F(Undo, CoversTablesAndHeaderVariables)
{
    const OdDbObjectId walls = drawing->findOrAddSymbol(OdDb::kLayerTable, "Walls");
    drawing->startUndoRecord();
    walls.safeOpenForWrite<OdDbSymbolTableRecord>()->setName("Doors");
    // The rename has freed the name "Walls", so this creates a second layer. Undo has to remove it
    // and put the first one back under its old name.
    drawing->editHeader().clayer = drawing->findOrAddSymbol(OdDb::kLayerTable, "Walls");
    EXPECT_THROW(walls.safeOpenForWrite<OdDbSymbolTableRecord>()->setName("WALLS"), OdError);

    drawing->undo();
    EXPECT_EQ(drawing->findSymbol(OdDb::kLayerTable, "walls"), walls);
    EXPECT_FALSE(drawing->findSymbol(OdDb::kLayerTable, "Doors"));
    EXPECT_EQ(drawing->header().clayer, drawing->getLayerZeroId());
}

TEST_F(Undo, TheModifiedFlagFollowsTheHistory)
{
    const OdDbObjectId line = addLine();
    EXPECT_TRUE(drawing->isModified());
    drawing->markSaved();
    {
        // Within this scope a change is neither recorded nor counted as a modification.
        const OdDbWithoutUndo camera(*drawing);
        setLength(line, 1);
    }
    EXPECT_FALSE(drawing->isModified());
    // Takes back the adding of the line and so leaves the saved state. The redo returns to it,
    // which clears the flag again.
    drawing->undo();
    EXPECT_TRUE(drawing->isModified());
    drawing->redo();
    EXPECT_FALSE(drawing->isModified());
    setLength(line, 2);
    EXPECT_TRUE(drawing->isModified());
}

TEST_F(Undo, AnObjectHeldAcrossAMarkIsRecordedAgainAndOneOpenForReadRefusesChange)
{
    const OdDbObjectId line = addLine();
    {
        const auto held = line.safeOpenForWrite<OdDbLine>();
        drawing->startUndoRecord();
        // The object was opened before the mark, so its state has to be recorded anew for this
        // record. Otherwise the undo could not restore this line alone.
        held->setEndPoint({3, 0, 0});
    }
    drawing->undo();
    EXPECT_EQ(length(line), 0);
    // The cast gets past the compiler, so the refusal has to come at run time.
    EXPECT_THROW(const_cast<OdDbLine&>(*line.open<OdDbLine>()).setEndPoint({4, 0, 0}), OdError);
    EXPECT_EQ(length(line), 0);
}

TEST_F(Undo, ListenersHearOncePerObjectAndOfUndoToo)
{
    struct Listener : OdDbObjectReactor {
        void modified(const OdDbObject&) override { heard += "modified "; }
        void erased(const OdDbObject&, bool erasing) override { heard += erasing ? "erased " : "back "; }
        void goodbye(const OdDbObject&) override { heard += "goodbye"; }
        QString heard;
    } listener;

    const OdDbObjectId line = addLine();
    drawing->startUndoRecord();
    line.open()->addReactor(&listener);
    setLength(line, 1);
    // A second change within the same record is not reported again.
    setLength(line, 2);
    drawing->startUndoRecord();
    line.erase();
    drawing->undo();
    // Releases the drawing while the listener is still alive, which is what brings the "goodbye".
    drawing = nullptr;
    EXPECT_EQ(listener.heard, "modified erased back goodbye");
}
