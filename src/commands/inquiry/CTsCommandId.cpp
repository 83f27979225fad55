/*
 * Asks for one point and shows its coordinates with six decimals, which is what %f prints.
 */
#include "commands/inquiry/CTsCommandId.h"

#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"

void TsCmd::CTsCommandId::run(CTsCommandCommon& command)
{
    const OdGePoint3d point = command.io().getPoint("Specify a point:");
    command.ShowWarning(FormatText(" X = %f  Y = %f  Z = %f", point.x, point.y, point.z));
}
