// Makes the ground-works classes known to readers: the project settings, the element data and cut links, the layout
// data and the entities. Classes that this program does not describe are left to the proxies, which keep their data.
#pragma once

#include "drawing/database/runtime/OdRxClass.h"
#include "drawing/database/runtime/OdRxModule.h"

#include <vector>

class QRTCustObjsBrenvikModule : public OdRxModule {
public:
    void initApp() override;
    void uninitApp() override;
};

/// The classes of the ground-works drawings, in the order in which the module registers them.
const std::vector<const OdRxClass*>& groundworksClasses();
