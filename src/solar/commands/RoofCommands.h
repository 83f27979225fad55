// A roof in one go: its outline, its volume, its margin and, if the settings say so, its modules. The first side that
// the user draws is the eave, from which the roof rises inwards.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

/// By its eave and its width.
class CTsSolarToitureRectangle : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// Point by point.
class CTsSolarToiturePolygone : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
