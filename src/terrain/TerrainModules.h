// The terrain model's two modules. The data class has its own, so that an edition without the commands still opens
// and saves terrains whole.
#pragma once

#include "commands/framework/CommandModule.h"

class CTessarCommandsMNTModule : public CommandModule {
public:
    CTessarCommandsMNTModule();
    void uninitApp() override;
};

class CTessarCustObjsMNTModule : public OdRxModule {
public:
    void initApp() override;
    void uninitApp() override;
};
