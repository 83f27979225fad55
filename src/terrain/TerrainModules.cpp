/*
 * Registers the terrain commands under their names and, through a separate module, the class that
 * files terrain data in drawings. Neither module calls the other. The one piece of state touched
 * here is the shared set of survey points, which the commands module empties when it is unloaded.
 */
#include "terrain/TerrainModules.h"

#include "terrain/CTessarMntDatas.h"
#include "terrain/commands/CTsCommandMNTCalcIso.h"
#include "terrain/commands/CTsCommandMNTTriangule.h"
#include "terrain/commands/MeshCommands.h"
#include "terrain/commands/SettingsCommands.h"
#include "terrain/commands/SurveyPointCommands.h"

CTessarCommandsMNTModule::CTessarCommandsMNTModule() : CommandModule("Tessar MntCommands")
{
    add<CTsCommandMNTTemplate>("_MNTTEMPLATE", "_MNTTEMPLATE");
    add<CTsCommandMNTParameters>("_MNTPARAMETERS", "_MNTPARAMETERS");
    add<CTsCommandMNTLoad>("_MNTLOAD", "_MNTLOAD");
    add<CTsCommandMNTPoints>("_MNTPOINTS", "_MNTPOINTS");
    add<CTsCommandMNTTexts>("_MNTTEXTS", "_MNTTEXTS");
    add<CTsCommandMNTTriangule>("_MNTTRIANGULE", "_MNTTRIANGULE");
    add<CTsCommandMNTSubdivisionUp>("_MNTTSUBDIVISIONUP", "_MNTTSUBDIVISIONUP");
    add<CTsCommandMNTSubdivisionReset>("_MNTTSUBDIVISIONRESET", "_MNTTSUBDIVISIONRESET");
    add<CTsCommandMNTColorSetup>("_MNTCOLORSETUP", "_MNTCOLORSETUP");
    add<CTsCommandMNTColor>("_MNTCOLOR", "_MNTCOLOR");
    add<CTsCommandMNTCalcIso>("_MNTCALCISO", "_MNTCALCISO");
}

void CTessarCommandsMNTModule::uninitApp()
{
    CommandModule::uninitApp();
    // The loaded points live outside the module, in the set that the triangulation command also
    // works on, so they would outlast it if they were not dropped here.
    terrainPointSet() = {};
}

void CTessarCustObjsMNTModule::initApp()
{
    // A drawing's terrain data can be opened as CTessarMntDatas only once the class is registered,
    // so this must run before such a drawing is read.
    CTessarMntDatas::rxInit();
}

void CTessarCustObjsMNTModule::uninitApp()
{
    CTessarMntDatas::rxUninit();
}
