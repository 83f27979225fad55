// A site is shown as a plan or as volumes by freezing layers, and by nothing else.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

/// Everything but the volumes.
class CTsSolar2D : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// The volumes, the modules and the maps.
class CTsSolar3D : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
