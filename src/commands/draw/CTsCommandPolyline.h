// POLYLINE: one polyline of straight segments and tangent arcs. Escape keeps what has been drawn.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandPolyline : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
