// HATCH: fills an area with a pattern or a colour. The dialog gives the pattern and either a point inside the area,
// round which its boundary is traced, or the entities that bound it. The hatch follows its boundary as it changes.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandHatch : public CTsCommand {
    void run(CTsCommandCommon& command) override;
    bool testsHelpKey() const override { return false; }
};

} // namespace TsCmd
