// CIRCLE: by its centre and its radius or diameter, by the two ends of a diameter, or through three points.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandCircle : public CTsCommand {
    void run(CTsCommandCommon& command) override;
    bool testsHelpKey() const override { return false; }
};

} // namespace TsCmd
