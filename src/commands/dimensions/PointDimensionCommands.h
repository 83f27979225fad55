// The dimensions that are given by points, in the plane of the UCS. Each is previewed while its last point is asked.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandAlignedDimension : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommandRotatedDimension : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommand2LineAngularDimension : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommandArcDimension : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommandLineaireDiametricDimension : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
