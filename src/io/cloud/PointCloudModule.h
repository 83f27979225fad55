// Registers the point-cloud entity, and gives the properties pane its rows.
#pragma once

#include "drawing/database/runtime/OdRxModule.h"

class PointCloudModule : public OdRxModule {
public:
    void initApp() override;
    void uninitApp() override;
};
