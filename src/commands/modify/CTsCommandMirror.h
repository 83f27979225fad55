// MIRROR: the selection, or a copy of it, about a line in the plane of the UCS.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandMirror : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
