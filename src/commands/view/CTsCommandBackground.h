// BACKGROUND: a blue gradient behind the active viewport, on or off.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandBackground : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
