// UCS: gives the active viewport the world's coordinate system, or one from an origin, a point on its X axis and a
// point in its plane. Enter keeps what remains of the current one.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandUCS : public CTsCommand {
    void run(CTsCommandCommon& command) override;
    bool testsHelpKey() const override { return false; }
};

} // namespace TsCmd
