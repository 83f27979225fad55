#include "modules/ModuleTable.h"

#include "modules/CTessarCommandsModule.h"
#include "terrain/TerrainModules.h"

void registerModuleTable()
{
    odrxDynamicLinker().setModuleTable({
        OdRxModuleEntry::of<CTessarCommandsModule>("CTessarCommandsModule"),
        OdRxModuleEntry::of<CTessarCommandsMNTModule>("CTessarCommandsMNTModule"),
        OdRxModuleEntry::of<CTessarCustObjsMNTModule>("CTessarCustObjsMNTModule"),
    });
}
