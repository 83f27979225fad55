/*
 * Registers the commands of the table when the module starts and removes them as one group.
 */
#include "commands/framework/CommandModule.h"

#include "drawing/editor/commands/OdEdCommandStack.h"

void CommandModule::initApp()
{
    for (const OdEdCommand& command : m_commands)
        odedRegCmds().addCommand(command);
}

void CommandModule::uninitApp()
{
    odedRegCmds().removeGroup(m_groupName);
}
