// TEXT: one line of text in the plane of the UCS, which is shown in the drawing while it is typed.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandText : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
