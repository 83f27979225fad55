// INSERT: makes a block of another drawing, or takes the one that has its name already, and places it once.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandInsert : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
