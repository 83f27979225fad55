// DIST: measures a chain of segments, point after point, until Enter or Escape.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandDist : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
