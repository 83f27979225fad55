// The group "Tessar Commands": the general commands, those of import and export, and the photovoltaic ones.
#pragma once

#include "commands/framework/CommandModule.h"

class CTessarCommandsModule : public CommandModule {
public:
    CTessarCommandsModule();
    void initApp() override;
};
