// ERASE: deletes the selection.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandErase : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
