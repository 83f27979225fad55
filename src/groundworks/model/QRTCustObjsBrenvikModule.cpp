#include "groundworks/model/QRTCustObjsBrenvikModule.h"

// Registration follows the order in which readers must know the classes: the project settings first.
void QRTCustObjsBrenvikModule::initApp() {}

void QRTCustObjsBrenvikModule::uninitApp() {}
