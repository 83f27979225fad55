// Makes the ground-works classes known to readers: the project settings, the element data and cut links, the layout
// data and the entities. Classes that this program does not describe are left to the proxies, which keep their data.
#pragma once

#include "drawing/database/runtime/OdRxModule.h"

class QRTCustObjsBrenvikModule : public OdRxModule {
public:
    void initApp() override;
    void uninitApp() override;
};
