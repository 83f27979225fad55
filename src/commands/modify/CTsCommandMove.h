// MOVE: the selection, from a base point to a second point.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandMove : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
