// Attaches a point cloud, first converting a PTS, LAS, LAZ or grid file into a cloud file beside it.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandCloudPoint : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
