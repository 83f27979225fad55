// FRONT and BACK: the selection is drawn over, or under, all else in the current space.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandFront : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommandBack : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
