// Gives the shell its PDF export: the ribbon's button opens the export dialog on the active drawing.
#pragma once

#include "drawing/database/runtime/OdRxModule.h"

class PdfExportModule : public OdRxModule {
public:
    void initApp() override;
    void uninitApp() override {}
};
