// XLINE: a construction line through a point, towards another, along an axis of the UCS or at an angle.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandXLine : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
