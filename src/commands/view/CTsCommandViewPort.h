// VIEWPORT: a floating viewport on the current sheet, by two corners.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandViewPort : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
