// ERASE: deletes the selection, but for what its class forbids to erase, which stays and is counted.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandErase : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
