/*
 * Ties each module class to the name under which the drawing layer can load it. main calls this
 * before it builds the application, so the table is in place when the application starts.
 */
#include "modules/ModuleTable.h"

#include "drawing/formats/dgn/DgnImportModule.h"
#include "drawing/formats/ifc/IfcImportModule.h"
#include "groundworks/commands/QRTCommandsModule.h"
#include "groundworks/model/QRTCustObjsBrenvikModule.h"
#include "io/cloud/PointCloudModule.h"
#include "modules/CTessarCommandsModule.h"
#include "solar/TsCustObjsModule.h"
#include "terrain/TerrainModules.h"

void registerModuleTable()
{
    // The name is a key of its own and need not repeat the class: PointCloudModule is entered as
    // AcDbPointCloudObj. Renaming a class therefore leaves its key as it was, and changing a key
    // affects whoever loads by it.
    odrxDynamicLinker().setModuleTable({
        OdRxModuleEntry::of<CTessarCommandsModule>("CTessarCommandsModule"),
        OdRxModuleEntry::of<TsCustObjsModule>("TsCustObjsModule"),
        OdRxModuleEntry::of<CTessarCommandsMNTModule>("CTessarCommandsMNTModule"),
        OdRxModuleEntry::of<CTessarCustObjsMNTModule>("CTessarCustObjsMNTModule"),
        OdRxModuleEntry::of<QRTCommandsModule>("QRTCommandsModule"),
        OdRxModuleEntry::of<QRTCustObjsBrenvikModule>("QRTCustObjsBrenvikModule"),
        OdRxModuleEntry::of<PointCloudModule>("AcDbPointCloudObj"),
        OdRxModuleEntry::of<DgnImportModule>(kDgnImportModule),
        OdRxModuleEntry::of<IfcImportModule>(kIfcImportModule),
    });
}
