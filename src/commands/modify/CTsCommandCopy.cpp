/*
 * Copies the selection once by the vector from base to target, then stores the copied objects and
 * both points in the command context as arbitrary data.
 */
#include "commands/modify/CTsCommandCopy.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/modify/SelectionTransform.h"

void TsCmd::CTsCommandCopy::run(CTsCommandCommon& command)
{
    const OdDbSelectionSet selection =
        command.Select("Select entity to copy (Attend un point ou Window/Last/Crossing/BOX/ALL/Fence/WPolygon/"
                       "CPolygon/Group/Add/Remove/Multiple/Previous/Undo/Auto/Single):",
                       kSelectLeaveHighlighted | kSelectLocked);
    // An empty selection ends the command before a point is asked for, and leaves the context data
    // untouched.
    if (selection.isEmpty())
        return;
    const OdGePoint3d base = command.io().getPoint("Specify base point:");
    const OdGePoint3d target = askSecondPoint(command, selection, base);
    const TransformedCopies copied = copyTransformed(command, selection, OdGeMatrix3d::translation(target - base));

    OdEdCommandContext& context = command.context();
    // The sources come from the result, not from the selection: entities that refused are in
    // neither set, so the two pair up by index.
    context.setArbitraryData("Tessar copied Object", copied.sources);
    context.setArbitraryData("Tessar copied ObjectNew", copied.copies);
    context.setArbitraryData("Tessar copied From", base);
    context.setArbitraryData("Tessar copied To", target);
}
