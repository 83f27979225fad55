// ID: tells the world coordinates of a point.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandId : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
