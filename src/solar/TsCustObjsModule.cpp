/*
 * Registers the module and roof body entity classes at load, unregisters them at unload, and gives
 * the shell a factory that makes the settings pane.
 */
#include "solar/TsCustObjsModule.h"

#include "app/CTessarIVApp.h"
#include "app/ShellExtensions.h"
#include "drawing/entities/solids/ExFmBody.h"
#include "solar/CModuleEntity.h"
#include "solar/pane/CSunplotLTDockDialog.h"

void TsCustObjsModule::initApp()
{
    CModuleEntity::rxInit();
    ExFmBody::rxInit();
    theApp().extensions().solarSettingsPane = [] { return new CSunplotLTDockDialog; };
}

void TsCustObjsModule::uninitApp()
{
    CModuleEntity::rxUninit();
    ExFmBody::rxUninit();
}
