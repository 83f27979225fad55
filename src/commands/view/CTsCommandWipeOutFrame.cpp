/*
 * Stores the chosen frame mode in the drawing, 0 by default, and regenerates the view to show its
 * effect.
 */
#include "commands/view/CTsCommandWipeOutFrame.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/entities/images/OdDbRasterVariables.h"
#include "view/ActiveView.h"

void TsCmd::CTsCommandWipeOutFrame::run(CTsCommandCommon& command)
{
    const int mode = command.io().getInt("Entrez la valeur pour wipeoutframe:", {.defaultValue = 0});
    OdDbWipeoutVariables::setFrameMode(command.database(), mode);
    RegenActiveView();
}
