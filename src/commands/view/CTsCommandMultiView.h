// MULTIVIEW: divides the window of model space into one to four tiles, which all start with the view of the active
// one. Named configurations are left alone.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandMultiView : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
