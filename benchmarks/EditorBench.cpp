// What a mouse move costs while a command asks for a point, with every snap on and a rubber band.
#include "Bench.h"
#include "ReferenceDrawing.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/editor/OdExEditorObject.h"
#include "drawing/editor/commands/OdEdCommandContext.h"

#include <QPainter>

namespace {

constexpr QSize kWindow(1400, 800);
constexpr int kMoves = 200;
constexpr OdGePoint3d kCentre{5000, 3500, 0};

struct NoUser : OdEdBaseIO {
    // Any request for typed input ends as a cancelled command, so nothing can wait for a user.
    QString getString(const QString&, OdEdOptions, OdEdStringTracker*) override { throw OdEdCancel(); }
    void putString(const QString&) override {}
};

struct MoveCost {
    double seconds;
    int scenesDrawn;
};

// Returns the time of one move and the number of scenes drawn after the first. `fieldHeight` is in
// drawing units and sets how much of the drawing is in view.
MoveCost costOfMoves(OdDbDatabase& database, double fieldHeight)
{
    NoUser user;
    OdEdCommandContext context(user, database);
    OdGsLayoutHelper device(database);
    device.onSize(kWindow);
    device.activeView().setView(kCentre + OdGeVector3d::kZAxis, kCentre, OdGeVector3d::kYAxis, 0, fieldHeight);
    OdExEditorObject editor(context);
    editor.Initialize(device);
    // All bits of the mask are set, which turns every snap mode on.
    editor.SetSnap(true, ~0u);
    editor.SetTracking({.options = kRubberBand, .base = kCentre});

    QImage window(kWindow, QImage::Format_RGB32);
    const auto move = [&](int step) {
        // The point is found and tracked first, then the drawing is painted and the editor's marks
        // go over it. Step 199 is at (1195, 697), still inside the window of 1400 by 800.
        editor.TrackPoint(
            *editor.PointAt({200.0 + 5 * step, 100.0 + 3 * step}, OdExEditorObject::Gesture::Move, false));
        QPainter painter(&window);
        device.paint(painter);
        editor.Paint(painter);
    };
    // One move before the count is taken draws the initial scene, so that it is neither timed nor
    // counted.
    move(0);
    const int scenesBefore = device.sceneCount();
    const auto moveAcross = [&] {
        for (int step = 0; step < kMoves; ++step)
            move(step);
    };
    // Values in braces are evaluated from left to right, so the scenes are counted after the timed
    // moves.
    return {secondsOf(moveAcross, 5) / kMoves, device.sceneCount() - scenesBefore};
}

} // namespace

BENCHMARK(editor)
{
    const OdDbDatabasePtr small = referenceDrawing(10'000);
    const OdDbDatabasePtr large = referenceDrawing(1'000'000);
    // The drawing is 7,000 high: a field of 700 shows a tenth of it each way, or 1 % of the area.
    for (const auto& [zoom, fieldHeight] : {std::pair("1 % of the area", 700), std::pair("whole drawing", 7000)}) {
        const MoveCost few = costOfMoves(*small, fieldHeight);
        const MoveCost many = costOfMoves(*large, fieldHeight);
        const QString what = QString("mouse move, ") + zoom;
        report(what + ", 1,000,000 against 10,000 entities", many.seconds / few.seconds, 2);
        report(what + ", 1,000,000 entities", many.seconds * 1000, 16, "ms");
        // The two counts are added, so one scene drawn again in either drawing misses the target.
        report(what + ", scenes drawn", few.scenesDrawn + many.scenesDrawn, 0, "");
    }
}
