// 3DBOX: a box from two corners and a height, from its centre and a corner, or a cube; either from an edge given by
// its length and a width. It stands on the plane of the UCS, and is previewed as the cursor moves.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommand3DBox : public CTsCommand {
    void run(CTsCommandCommon& command) override;
    bool testsHelpKey() const override { return false; }
};

} // namespace TsCmd
