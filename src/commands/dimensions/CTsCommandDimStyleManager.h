// DIMSTYLEMANAGER: shows the dialog of the dimension styles, and takes back what it changed when it is cancelled.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandDimStyleManager : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
