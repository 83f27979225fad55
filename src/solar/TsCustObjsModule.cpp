#include "solar/TsCustObjsModule.h"

#include "solar/CModuleEntity.h"

void TsCustObjsModule::initApp()
{
    CModuleEntity::rxInit();
}

void TsCustObjsModule::uninitApp()
{
    CModuleEntity::rxUninit();
}
