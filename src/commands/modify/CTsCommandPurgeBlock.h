// PURGEBLOCK: within each block, erases the lines, circles and polylines that repeat an earlier one on the same layer.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandPurgeBlock : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
