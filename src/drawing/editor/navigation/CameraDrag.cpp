/*
 * Builds a camera drag from two point prompts: the press answers the first, and the release
 * answers the second. While the second waits, its tracker applies the caller's move to the view. A
 * flag in the command context is set for just that time, and isDraggingCamera reads it.
 */
#include "drawing/editor/navigation/CameraDrag.h"

#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"

#include <QScopeGuard>

namespace {

constexpr auto kIsDragging = "Editor Camera Drag";

void dragOnce(OdEdCommandContext& context, const CameraMove& move)
{
    OdDbUserIO& io = context.userIO();
    // Looked up at each use, so that no reference to the view is held across a prompt.
    const auto view = [&]() -> OdGsView& { return requireDevice(io).activeView(); };
    const OdGePoint3d grabbed = io.getPoint(kExitPrompt, kScreenPick | kBeginDrag);
    const QPointF start = view().worldToDevice(grabbed);
    const OdGsCamera camera = view().camera();

    OdEdPointPreview follow({}, [&](const OdGePoint3d& cursor) {
        const QPointF pixels = view().worldToDevice(cursor) - start;
        // The distance counts from the press, so each move starts from the camera saved then.
        // Otherwise moves would add up: a cursor at 10 and then 20 pixels would move the view by
        // 30.
        view().setCamera(camera);
        move(view(), pixels);
    });
    context.setArbitraryData(kIsDragging, true);
    // Runs on Escape too. The flag goes first, so that the redraw no longer counts as part of the
    // drag.
    const auto endDrag = qScopeGuard([&] {
        context.setArbitraryData(kIsDragging, false);
        requireDevice(io).invalidate();
    });
    io.getPoint(kExitPrompt, kScreenPick, &follow);
}

} // namespace

void dragCamera(OdEdCommandContext& context, const CameraMove& move)
{
    // OdEdEmptyInput derives from OdEdCancel, so Enter ends the loop as Escape does.
    try {
        for (;;)
            dragOnce(context, move);
    } catch (const OdEdCancel&) {
        // The only way out; the camera stays where it was dragged.
    }
}

bool isDraggingCamera(OdEdCommandContext& context)
{
    const bool* isDragging = context.arbitraryData<bool>(kIsDragging);
    return isDragging && *isDragging;
}

void orbitByPixels(OdGsView& view, const QPointF& pixels)
{
    constexpr double kPixelsPerRadian = 100;
    // A sheet of paper is always seen from the front.
    const auto* layout = dynamic_cast<const OdGsLayoutHelper*>(&view.device());
    if (!layout || layout->overallView() != &view)
        view.orbit(-pixels.y() / kPixelsPerRadian, -pixels.x() / kPixelsPerRadian);
}

OdGsLayoutHelper& requireDevice(OdDbUserIO& io)
{
    if (!io.activeView())
        throw OdError(eNotApplicable, "The drawing has no view");
    return *io.device();
}
