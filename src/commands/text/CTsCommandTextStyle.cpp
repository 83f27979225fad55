/*
 * Runs the text style dialog modally and regenerates the active view when it is closed with OK.
 */
#include "commands/text/CTsCommandTextStyle.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/text/CTsCommandTextStyleDialog.h"
#include "toolkit/dialogs/MessageBox.h"
#include "view/ActiveView.h"

void TsCmd::CTsCommandTextStyle::run(CTsCommandCommon& command)
{
    if (CTsCommandTextStyleDialog(command.database(), frontWindow()).exec() == QDialog::Accepted)
        RegenActiveView();
}
