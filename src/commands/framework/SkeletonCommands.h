// Two commands that start and end like any other, and do nothing in between: the least that a command is.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandTemplate : public CTsCommand {
    void run(CTsCommandCommon&) override {}
};

class CTsSolarTemplate : public CTsCommand {
    void run(CTsCommandCommon&) override {}
};

} // namespace TsCmd
