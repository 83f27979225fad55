// COPY: one copy of the selection, from a base point to a second point. It leaves what it did in the command context.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandCopy : public CTsCommand {
    void run(CTsCommandCommon& command) override;
    bool testsHelpKey() const override { return false; }
};

} // namespace TsCmd
