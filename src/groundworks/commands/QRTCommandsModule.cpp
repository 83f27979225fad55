/*
 * Binds the command names to their classes when the module is built, and gives the shell its
 * project tree when the application is initialised.
 */
#include "groundworks/commands/QRTCommandsModule.h"

#include "app/CTessarIVApp.h"
#include "app/ShellExtensions.h"
#include "groundworks/commands/CBrenvikTreeView.h"
#include "groundworks/commands/ClassificationCommands.h"
#include "groundworks/commands/FanCommands.h"
#include "groundworks/commands/FreezeLayersCommand.h"
#include "groundworks/commands/ProjectInfoCommand.h"
#include "groundworks/model/ElementDatas.h"

QRTCommandsModule::QRTCommandsModule() : CommandModule("QRT Commands")
{
    add<ProjectInfoCommand>("_BRENVIKPROJECTINFO", "_BRENVIKPROJECTINFO");
    // The five ClassifyAs entries share one body; the data class's kKey alone picks the element
    // kind.
    add<ClassifyAs<CObstacleDatas>>("_BRENVIKOBSTACLES", "_BRENVIKOBSTACLES");
    add<ClassifyAs<CEnvironnementDatas>>("_BRENVIKENVIRONNEMENTS", "_BRENVIKENVIRONNEMENTS");
    add<ClassifyAs<CEmpriseDatas>>("_BRENVIKEMPRISES", "_BRENVIKEMPRISES");
    add<ClassifyAs<CSolideCibleInjectionDatas>>("_BRENVIKSOLIDECIBLEINJECTIONS", "_BRENVIKSOLIDECIBLEINJECTIONS");
    add<ClassifyAs<CGeologieDatas>>("_BRENVIKGEOLOGIES", "_BRENVIKGEOLOGIES");
    add<FanArrayCommand>("_BRENVIKFANS", "_BRENVIKFANS");
    add<FanCommand>("_BRENVIKFAN", "_BRENVIKFAN");
    add<FanViewCommand>("_BRENVIKFANSVIEW", "_BRENVIKFANSVIEW");
    add<FreezeLayersCommand>("_BRENVIKFREEZELAYERS", "_BRENVIKFREEZELAYERS");
    add<FanCutViewCommand>("_BRENVIKFANSCUTVIEW", "_BRENVIKFANSCUTVIEW");
}

void QRTCommandsModule::initApp()
{
    CommandModule::initApp();
    // Hands over a function and not a pane: the tree is made when the function is called, a new
    // one per call, and nothing here keeps hold of it.
    theApp().extensions().projectTreePane = [] { return new CBrenvikTreeView; };
}
