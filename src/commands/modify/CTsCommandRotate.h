// ROTATE: the selection, about a base point in the plane of the UCS. It proposes the angle used last.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandRotate : public CTsCommand {
    void run(CTsCommandCommon& command) override;

    double m_lastDegrees = 0;
};

} // namespace TsCmd
