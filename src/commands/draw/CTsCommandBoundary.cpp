/*
 * Traces the area round a picked point in the current space and UCS plane, then appends its
 * outlines.
 */
#include "commands/draw/CTsCommandBoundary.h"

#include "commands/area/AreaAroundPoint.h"
#include "commands/framework/CTsCommandCommon.h"
#include "toolkit/dialogs/MessageBox.h"

namespace {

constexpr int kRed = 1;

} // namespace

void TsCmd::CTsCommandBoundary::run(CTsCommandCommon& command)
{
    const OdGePoint3d point = command.io().getPoint("Veuillez spécifier un point:");
    const auto found = findAreaAround(command.database(), command.GetCurrentSpaceId(), point, command.GetUcsNormal());
    // Nothing has been added to the drawing yet, so the command can simply end with a message.
    if (!found)
        return ShowMessageBox("Contour introuvable");
    for (const OdSmartPtr<OdDbPolyline>& polyline : found->polylines(command.database())) {
        polyline->setColorIndex(kRed);
        command.Append(polyline);
    }
}
