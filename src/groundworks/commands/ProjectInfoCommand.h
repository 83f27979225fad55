// Shows the project dialog of the drawing. What it changes is one step to undo.
#pragma once

#include "commands/framework/CTsCommand.h"

class ProjectInfoCommand : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};
