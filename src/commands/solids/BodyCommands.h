// The facet bodies: BODY stands a sample cylinder on the origin; BODYEXTRUSION raises each picked polyline into a
// prism of the height given with the cursor, from the XY plane of the world.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandBody : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommandBodyExtrusion : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
