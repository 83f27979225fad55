// SCALE: the selection, about a base point, by a typed factor or by the distance to a second point. It proposes the
// factor typed last.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandScale : public CTsCommand {
    void run(CTsCommandCommon& command) override;

    double m_lastFactor = 0;
};

} // namespace TsCmd
