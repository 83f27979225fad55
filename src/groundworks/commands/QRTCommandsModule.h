// The commands of the ground-works project, and the project tree that the shell docks.
#pragma once

#include "commands/framework/CommandModule.h"

class QRTCommandsModule : public CommandModule {
public:
    QRTCommandsModule();
    void initApp() override;
};
