// Moving a large selection in the running program, and tracing a closed area among many entities. The drag preview
// itself is measured with the display.
#include "Bench.h"
#include "BenchProgram.h"
#include "ReferenceDrawing.h"
#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "commands/area/AreaAroundPoint.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/display/OdGsModel.h"
#include "drawing/display/scene/Scene.h"
#include "drawing/editor/selection/OdDbSelectionSet.h"
#include "drawing/entities/curves/OdDbLine.h"

// Every figure here comes from one drawing in one program, so the steps build on each other: the
// undo needs the move before it, and the drag needs its command still waiting for a point.
BENCHMARK(commands)
{
    constexpr int kSelected = 50'000;
    BenchProgram program;
    program.run("open " + referenceDrawingPath() + "\ntype _ZOOM e");
    CTessarIVDoc& document = *program.app().documents().back();
    OdDbObjectIdArray ids = document.database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entityIds();
    // Keeps the first 50,000 ids. The labels below spell this number out and must change with it.
    ids.resize(kSelected);

    const auto move = [&] {
        document.GetWorkingSelectionSet() = OdDbSelectionSet(ids);
        document.ExecuteCommand("_MOVE 0,0 100,100 ");
        // This step is part of the timed work, so that the redraw is counted as well as the
        // command.
        program.run("wait 0");
    };
    // Timed once, not as the best of several runs: a second move would leave more than the single
    // Ctrl+Z below takes back.
    reportTime("moving 50,000 entities, and the frame after it", secondsOf(move), 0.5);
    reportTime("undoing that, and the frame after it", program.secondsOf("key Ctrl+Z"), 0.5);

    // While the second point is asked, the selection follows the cursor as one cached picture under a matrix.
    constexpr int kMoves = 4;
    document.GetWorkingSelectionSet() = OdDbSelectionSet(ids);
    program.run("type _MOVE 0,0\nmove 100,100");
    // Four moves are timed together and divided by four, which gives the cost of one.
    const double drag = program.secondsOf("move 200,150\nmove 300,200\nmove 400,250\nmove 500,300") / kMoves;
    // The command is cancelled before the wheel is timed, so that the full frames carry no drag.
    program.run("key Esc");
    // Steps of 1 and -1 alternate, so the zooming cancels out over the four frames.
    const double frame = program.secondsOf("wheel 5000,3500 1\nwheel 5000,3500 -1\nwheel 5000,3500 1\n"
                                           "wheel 5000,3500 -1") /
                         kMoves;
    report("a mouse move dragging 50,000 entities / a full frame", drag / frame, 1.0);
}

BENCHMARK(boundary)
{
    // A room of four walls amid the scattered entities, with nothing crossing it.
    constexpr OdGeExtents2d kRoom{{5000, 3500}, {5400, 3800}};
    const OdDbDatabasePtr drawing = referenceDrawing();
    const OdDbObjectId modelSpace = drawing->getModelSpaceId();
    const auto space = modelSpace.safeOpen<OdDbBlockTableRecord>();
    for (OdDbObjectId id : space->entityIds()) {
        const OdGeExtents3d box = id.safeOpen<OdDbEntity>()->getGeomExtents();
        // Whatever touches the room's box goes, so that only the four walls can bound the area.
        // Entities without valid extents stay.
        if (box.isValid() && kRoom.intersects({box.min.convert2d(), box.max.convert2d()}))
            id.erase();
    }
    const OdGePoint2d corners[] = {kRoom.min, {kRoom.max.x, kRoom.min.y}, kRoom.max, {kRoom.min.x, kRoom.max.y}};
    // Side 3 runs from corner 3 to corner (3 + 1) % 4 = 0, which closes the room.
    for (int side = 0; side < 4; ++side) {
        const auto wall = OdDbLine::createObject();
        wall->setStartPoint(corners[side].atHeight());
        wall->setEndPoint(corners[(side + 1) % 4].atHeight());
        space->appendOdDbEntity(wall);
    }
    // As a view would hold it.
    const std::shared_ptr<OdGsModel> model = OdGsModel::of(*drawing);
    // Brought up to date before the clock starts, and held by `model` until the case ends.
    model->scene(modelSpace).update();

    std::optional<AreaAroundPoint> found;
    const OdGePoint3d inside = kRoom.center().atHeight();
    const double seconds =
        secondsOf([&] { found = findAreaAround(*drawing, modelSpace, inside, OdGeVector3d::kZAxis); }, 3);
    // The room is 400 by 300, so a correct trace prints 120000 in size; 0 means that nothing was
    // found. The figure is there to be read and does not affect the target.
    const double area = found ? found->area.outline.signedArea() : 0;
    reportTime(QString("tracing one room among 200,000 entities (%1 mm² found)").arg(area, 0, 'f', 0), seconds, 0.2);
}
