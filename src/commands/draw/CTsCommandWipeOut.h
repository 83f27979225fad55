// WIPEOUT: a polygon that hides what lies behind it, from three points or more and Enter.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandWipeOut : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
