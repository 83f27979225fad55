// RECTANGLE: along the axes of the UCS, by two corners, or by one corner and two sizes, which are remembered. A typed
// second corner is measured from the first.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandRectangle : public CTsCommand {
    void run(CTsCommandCommon& command) override;
    bool testsHelpKey() const override { return false; }
};

} // namespace TsCmd
