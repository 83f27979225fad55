// Gives the shell the page set-up of a layout, its printing and print preview.
#pragma once

#include "drawing/database/runtime/OdRxModule.h"

class PrintModule : public OdRxModule {
public:
    void initApp() override;
    void uninitApp() override {}
};
