/*
 * Opens the project dialog on the command's drawing, with the main frame as parent, and waits
 * until it closes.
 */
#include "groundworks/commands/ProjectInfoCommand.h"

#include "app/CTessarIVApp.h"
#include "commands/framework/CTsCommandCommon.h"
#include "groundworks/model/dialogs/CBrenvikCommandProjectInfoDialog.h"
#include "ui/CMainFrame.h"

void ProjectInfoCommand::run(CTsCommandCommon& command)
{
    CBrenvikCommandProjectInfoDialog dialog(command.database(), theApp().mainFrame());
    dialog.exec();
}
