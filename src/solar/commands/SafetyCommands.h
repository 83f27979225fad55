// The curves that a layout keeps to. They act on the next layout, not on the modules that are there.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

/// Safety zones round outlines that the user picks.
class CTsSolarSecurity : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// Margins inside roofs that the user picks.
class CTsSolarToiture : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// A box on a roof, with its outline and its safety zone.
class CTsSolarSecuriteRectangle : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
