// The commands on the modules of roofs that are already drawn.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

/// Fills a contour, as its dialog says.
class CTsSolarCalepinage : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// Empties contours.
class CTsSolarCalepinageErase : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// Numbers the modules of contours, each from the same number.
class CTsSolarCalepinageNumerote : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// Writes the bill of materials, and opens it.
class CTsSolarCalepinageBom : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// Shows the modules that a cable route crosses.
class CTsSolarStringParcours : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
