// EXPLODE: replaces each selected entity by its parts. One that has none stays as it is.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandExplode : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
