// Makes a terrain mesh of the loaded survey.
#pragma once

#include "commands/framework/CTsCommand.h"

class CTsCommandMNTTriangule : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};
