// What stands round a roof. Each gets a footprint for the plan, and a volume whose height comes from the settings.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

/// A rectangular building.
class CTsSolarBatiment : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// A building of any outline, as high as the roofs.
class CTsSolarBatimentPolygone : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// A cylinder.
class CTsSolarSilo : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// A round crown on a trunk.
class CTsSolarArbre : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
