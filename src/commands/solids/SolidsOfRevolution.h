// The round solids: a sphere from its centre and radius; a cylinder, a cone and a truncated cone that stand on their
// base, round its centre, and rise along the normal of the UCS. Each is previewed as the cursor moves, and is added
// only once all is given.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommand3DSphere : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommand3DCylinder : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommand3DCone : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommand3DTruncatedCone : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
