// Leaves the work of the fan arrays alone on screen: freezes the project's layers of every other kind of element.
#pragma once

#include "commands/framework/CTsCommand.h"

class FreezeLayersCommand : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};
