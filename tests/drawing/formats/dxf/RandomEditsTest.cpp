/*
 * Makes 600 pseudo-random edits to each of three sample drawings, then checks that undoing them
 * gives back the first saved bytes and redoing them the last. One function makes a single edit
 * from a generator it shares with the test, and the test sets an undo mark before each call,
 * sometimes rolling back to it straight after. Whole files are compared, so whatever the writer
 * stores of a drawing has to survive the way back and forth.
 */
#include "drawing/database/DeepClone.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/formats/DrawingFile.h"
#include "support/SampleDrawings.h"

#include <random>

namespace {

// The entity, the name and the offset are drawn in a fixed order before the edit is chosen, even
// where that edit uses none of them. One more draw here changes the edits of all later steps.
void editAtRandom(OdDbDatabase& drawing, std::mt19937& random)
{
    const auto space = drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    const OdDbObjectIdArray ids = space->entityIds();
    const auto entity = ids[random() % ids.size()].safeOpenForWrite<OdDbEntity>();
    const QString name = QString("Name%1").arg(random() % 12);
    const OdGeVector3d offset{double(random() % 100), double(random() % 100), 0};
    // Only explode fills this, so the loop at the end does nothing after the other edits.
    OdDbEntityPtrArray parts;

    // clang-format off
    switch (random() % 11) {
    case 0: entity->transformBy(OdGeMatrix3d::rotation(0.3, OdGeVector3d::kZAxis) * OdGeMatrix3d::translation(offset)); break;
    case 1: entity->transformBy(OdGeMatrix3d::mirroring({{}, OdGeVector3d::kXAxis})); break;
    case 2: entity->moveGripPointsAt({int(random() % 3)}, offset); break;
    case 3: entity->erase(); break;
    case 4: deepCloneEntities({entity->objectId()}); break;
    case 5: entity->setLayer(drawing.findOrAddSymbol(OdDb::kLayerTable, name)); break;
    case 6: entity->setXData(name, {{1000, name}, {1011, OdGePoint3d{1, 2, 3}}}); break;
    case 7: entity->createExtensionDictionary()->setAt(name, OdDbDictionary::createObject()); break;
    case 8: drawing.editHeader().cecolor = OdCmColor::fromIndex(int(random() % 255)); break;
    case 9: entity->layerId().safeOpenForWrite<OdDbSymbolTableRecord>()->setXData(name, {{1040, offset.x}}); break;
    default: entity->explode(parts);
    }
    // clang-format on
    for (const OdDbEntityPtr& part : parts)
        space->appendOdDbEntity(part);
}

} // namespace

TEST(RandomEdits, UndoneAndRedoneGiveIdenticalFiles)
{
    REQUIRE_SAMPLES();
    for (const char* name :
         {"dxf/acadsharp/sample_AC1032_ascii.dxf", "dxf/libredwg/example_2000.dxf", "dxf/ezdxf/uncommon.dxf"}) {
        SCOPED_TRACE(name);
        const OdDbDatabasePtr drawing = readDrawingFile(samplePath(name)).database;
        const OdDbDatabasePtr original = readDrawingFile(samplePath(name)).database;
        const auto saved = [&] { return writeDrawing(*drawing, {drawing->originalFormat()}).bytes; };
        const QByteArray first = saved();

        std::mt19937 random(7);
        for (int step = 0; step < 600; ++step) {
            const OdDbUndoMark mark = random() % 3 ? drawing->startUndoRecord() : drawing->undoCheckpoint();
            try {
                editAtRandom(*drawing, random);
            } catch (const OdError& error) {
                ASSERT_EQ(error.code(), eNotAllowedForThisProxy) << error.what();
            }
            // A step that threw gets here too, so its mark can be rolled back like the others.
            if (random() % 10 == 0)
                drawing->rollback(mark);
        }
        const QByteArray last = saved();
        // Had the edits changed nothing, both comparisons below would pass without proving
        // anything.
        ASSERT_TRUE(last != first);

        while (drawing->hasUndo())
            drawing->undo();
        EXPECT_TRUE(saved() == first) << qPrintable(differences(*original, *drawing).join('\n'));
        EXPECT_FALSE(drawing->isModified());
        while (drawing->hasRedo())
            drawing->redo();
        EXPECT_TRUE(saved() == last);
    }
}
