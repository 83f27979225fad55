/*
 * Runs ZOOM from a single prompt whose outcome picks the way to zoom: a point starts a window, a
 * keyword or other text has its own handler, and Enter starts dragging. Each way that ends
 * normally goes on to store the camera; Escape at a point prompt leaves by exception and stores
 * nothing.
 */
#include "drawing/editor/navigation/ZoomCommand.h"

#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "drawing/editor/input/TypedValues.h"
#include "drawing/editor/navigation/CameraDrag.h"

namespace {

constexpr auto kPrompt = "Specify corner of window, enter a scale factor (nX or nXP), or\n"
                         "[All/Center/Dynamic/Extents/Previous/Scale/Window/Object] <real time>:";
constexpr auto kKeywords = "All Center Dynamic Extents Previous Scale Window Object";

OdGsView& activeView(OdDbUserIO& io)
{
    return requireDevice(io).activeView();
}

void zoomToWindowFrom(OdDbUserIO& io, const OdGePoint3d& corner)
{
    // The frame starts from the last point, which the answer to the corner prompt has just become.
    const OdGePoint3d opposite = io.getPoint("Specify opposite corner:", kNoSnap | kRectFrame | kNoUcsProjection);
    activeView(io).zoomWindow(corner, opposite);
}

void zoomByKeyword(OdDbUserIO& io, const QString& keyword)
{
    if (keyword == u"Extents")
        activeView(io).zoomExtents();
    else if (keyword == u"Window")
        zoomToWindowFrom(io, io.getPoint("Specify first corner:", kNoSnap | kNoUcsProjection));
    else
        io.putString("The option " + keyword + " leaves the view unchanged.");
}

void zoomByFactor(OdDbUserIO& io, const QString& text)
{
    const auto factor = parseLeadingNumber(text);
    // "2" and "2x" both zoom by 2. Zero and negative factors stop here, before they reach the
    // view.
    if (!factor || factor->value <= 0)
        io.putString("Requires a distance, numberX, or option keyword.");
    else if (factor->rest.isEmpty() || factor->rest.compare(u"X", Qt::CaseInsensitive) == 0)
        activeView(io).zoom(factor->value);
}

/// Upwards magnifies: two and a half times for half the view's height.
void zoomByPixels(OdGsView& view, const QPointF& pixels)
{
    // In a view 400 pixels high, 100 pixels up give 1 + 1.5 * 100 / 200 = 1.75, and 100 down give
    // 1 / 1.75, so equal moves cancel out.
    const double factor = 1 + 1.5 * std::abs(pixels.y()) / (view.screenRect().height() / 2);
    view.zoom(pixels.y() < 0 ? factor : 1 / factor);
}

} // namespace

void runZoom(OdEdCommandContext& context)
{
    OdDbUserIO& io = context.userIO();
    // Kept for after the try block: the handlers belong to the first prompt, and Enter at the
    // opposite corner must not start a drag.
    std::optional<OdGePoint3d> corner;
    try {
        // Without kThrowOther, a typed "2x" would be asked again and never reach zoomByFactor.
        corner = io.getPoint(kPrompt, {.options = kThrowOther | kNoSnap, .keywords = kKeywords});
    } catch (const OdEdKeyword& keyword) {
        zoomByKeyword(io, keyword.keyword());
    } catch (const OdEdOtherInput& typed) {
        zoomByFactor(io, typed.string());
    } catch (const OdEdEmptyInput&) {
        dragCamera(context, zoomByPixels);
    }
    if (corner)
        zoomToWindowFrom(io, *corner);

    // Has to live until storeView is done, as it keeps that change out of the undo history.
    const OdDbWithoutUndo unrecorded(context.database());
    requireDevice(io).storeView(activeView(io));
}
