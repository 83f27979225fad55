// The diameter and the radius of a picked circle or arc, in its own plane. The text follows the cursor, and Escape
// keeps the dimension where it then is.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandDiametricDimension : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommandRadialDimension : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
