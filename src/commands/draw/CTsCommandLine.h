// LINE: separate segments, each from the end of the one before. Escape keeps those drawn so far.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandLine : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
