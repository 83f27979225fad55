// FILLET and CHAMFER: both cut the corners of polylines straight, FILLET at a fixed size and CHAMFER at one that it
// asks for and remembers.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandFillet : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommandChamfer : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
