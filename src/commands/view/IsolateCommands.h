// ISOLATE hides all but the selection, HIDE hides the selection, and UNISOLATE shows again all that they hid. The list
// of those entities is saved with the drawing.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandIsolate : public CTsCommand {
    void run(CTsCommandCommon& command) override;
    bool testsHelpKey() const override { return false; }
};

class CTsCommandHide : public CTsCommand {
    void run(CTsCommandCommon& command) override;
    bool testsHelpKey() const override { return false; }
};

class CTsCommandUnIsolate : public CTsCommand {
    void run(CTsCommandCommon& command) override;
    bool testsHelpKey() const override { return false; }
};

} // namespace TsCmd
