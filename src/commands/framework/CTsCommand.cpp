/*
 * Runs a command between Init and End, and calls End before an exception travels on.
 */
#include "commands/framework/CTsCommand.h"

#include "commands/framework/CTsCommandCommon.h"

void CTsCommand::execute(OdEdCommandContext& context)
{
    CTsCommandCommon command(context);
    command.Init();
    try {
        if (!testsHelpKey() || !command.IsHelpKeyDown())
            run(command);
    } catch (...) {
        command.End();
        throw;
    }
    command.End();
}
