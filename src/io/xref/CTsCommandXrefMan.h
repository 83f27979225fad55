// The external-reference manager: lists the references of the drawing, attaches and binds at once, and carries out
// the reloads, unloads and detaches that the user marked when the dialog is confirmed.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandXrefMan : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
