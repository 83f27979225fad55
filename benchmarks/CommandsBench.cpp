// Moving a large selection in the running program. The drag preview itself is measured with the display.
#include "Bench.h"
#include "BenchProgram.h"
#include "ReferenceDrawing.h"
#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/editor/selection/OdDbSelectionSet.h"

BENCHMARK(commands)
{
    constexpr int kSelected = 50'000;
    BenchProgram program;
    program.run("open " + referenceDrawingPath() + "\ntype _ZOOM e");
    CTessarIVDoc& document = *program.app().documents().back();
    OdDbObjectIdArray ids = document.database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entityIds();
    ids.resize(kSelected);

    const auto move = [&] {
        document.GetWorkingSelectionSet() = OdDbSelectionSet(ids);
        document.ExecuteCommand("_MOVE 0,0 100,100 ");
        program.run("wait 0");
    };
    reportTime("moving 50,000 entities, and the frame after it", secondsOf(move), 0.5);
    reportTime("undoing that, and the frame after it", program.secondsOf("key Ctrl+Z"), 0.5);
}
