// Makes the photovoltaic module and the roof volume known to readers, and hands the settings pane to the shell.
// Every edition loads it.
#pragma once

#include "drawing/database/runtime/OdRxModule.h"

class TsCustObjsModule : public OdRxModule {
public:
    void initApp() override;
    void uninitApp() override;
};
