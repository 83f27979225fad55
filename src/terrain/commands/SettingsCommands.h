// The commands that change no entity.
#pragma once

#include "commands/framework/CTsCommand.h"

/// Starts and ends, nothing more.
class CTsCommandMNTTemplate : public CTsCommand {
    void run(CTsCommandCommon&) override {}
};

class CTsCommandMNTParameters : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

class CTsCommandMNTColorSetup : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};
