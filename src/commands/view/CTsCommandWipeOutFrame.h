// WIPEOUTFRAME: whether the frames of wipeouts are hidden (0), shown (1), or shown but not plotted (2).
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandWipeOutFrame : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
