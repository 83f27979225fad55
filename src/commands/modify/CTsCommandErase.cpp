/*
 * Erases the selected objects one at a time, and leaves it to KeptObjects to count refusals by
 * reason.
 */
#include "commands/modify/CTsCommandErase.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/modify/KeptObjects.h"

void TsCmd::CTsCommandErase::run(CTsCommandCommon& command)
{
    KeptObjects kept;
    for (OdDbObjectId id : command.Select("Select objects:")) {
        if (id.isValid())
            kept.erase(id);
    }
    kept.report(command);
}
