#include "modules/ModuleTable.h"

#include "modules/CTessarCommandsModule.h"

void registerModuleTable()
{
    odrxDynamicLinker().setModuleTable({
        OdRxModuleEntry::of<CTessarCommandsModule>("CTessarCommandsModule"),
    });
}
