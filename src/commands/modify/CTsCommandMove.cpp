/*
 * Moves the selection by the vector from the base point to the second point. An empty selection
 * ends the command before a point is asked for.
 */
#include "commands/modify/CTsCommandMove.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/modify/SelectionTransform.h"

void TsCmd::CTsCommandMove::run(CTsCommandCommon& command)
{
    const OdDbSelectionSet selection = command.Select("Select objects:");
    if (selection.isEmpty())
        return;
    const OdGePoint3d base = command.io().getPoint("Specify base point:");
    const OdGePoint3d target = askSecondPoint(command, selection, base);
    transformEntities(selection.objectIdArray(), OdGeMatrix3d::translation(target - base));
}
