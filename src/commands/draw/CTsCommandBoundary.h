// BOUNDARY: draws, in red, the closed polylines round the area that holds a picked point, and round its islands.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandBoundary : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
