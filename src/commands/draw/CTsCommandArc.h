// ARC: through three points, or by its centre, its start and the direction of its end. Enter takes the arc as it is
// shown.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandArc : public CTsCommand {
    void run(CTsCommandCommon& command) override;
    bool testsHelpKey() const override { return false; }
};

} // namespace TsCmd
