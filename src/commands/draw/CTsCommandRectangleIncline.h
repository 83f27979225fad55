// RECTANGLEINCLINE: a rectangle at any angle, from one of its sides and its height.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandRectangleIncline : public CTsCommand {
    void run(CTsCommandCommon& command) override;
    bool testsHelpKey() const override { return false; }
};

} // namespace TsCmd
