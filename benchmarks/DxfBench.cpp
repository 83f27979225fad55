/*
 * Measures reading, writing and undoing on a DXF drawing of the usual size and on one five times
 * as large. The smaller gives absolute figures, and the ratios show how each cost grows with size.
 */
#include "Bench.h"
#include "ReferenceDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/formats/DrawingFile.h"

namespace {

struct Costs {
    double reading = 0;
    double memory = 0;
    double writing = 0;
    double undoing = 0;
};

Costs costsWith(int entities)
{
    const QString path = referenceDrawingPath(entities);
    Costs costs;
    OdDbDatabasePtr drawing;
    // One read yields both figures. The drawing outlives the lambda, so its own memory is included
    // in the peak.
    costs.memory = extraMemoryOf([&] { costs.reading = secondsOf([&] { drawing = readDrawingFile(path).database; }); });
    costs.writing =
        secondsOf([&] { saveDrawingFile(*drawing, benchPath("saved.dxf"), {.format = drawing->currentFormat()}); }, 2);

    const OdDbObjectId edited = drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entityIds().back();
    const auto editAndUndo = [&] {
        for (int i = 0; i < 10'000; ++i) {
            drawing->startUndoRecord();
            // Each edit has its own undo record, so the `undo` after it takes back just that one.
            edited.safeOpenForWrite<OdDbEntity>()->setColorIndex(1);
            drawing->undo();
        }
    };
    costs.undoing = secondsOf(editAndUndo, 5);
    return costs;
}

} // namespace

BENCHMARK(dxf)
{
    const Costs reference = costsWith(kReferenceEntities);
    const Costs large = costsWith(5 * kReferenceEntities);
    reportTime("read the reference drawing", reference.reading, 1.0);
    report("memory to read it", reference.memory, 150, "MiB");
    reportTime("write it", reference.writing, 1.0);
    // Five times the entities may take six times as long, a little over linear growth.
    report("read five times the entities / once", large.reading / reference.reading, 6);
    report("write five times the entities / once", large.writing / reference.writing, 6);
    // Undoing a single edit should hardly depend on the drawing's size, hence a limit near 1.
    report("undo one edit among five times the entities / once", large.undoing / reference.undoing, 1.25);
}
