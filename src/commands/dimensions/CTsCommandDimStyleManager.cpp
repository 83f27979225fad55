/*
 * Opens a transaction before it builds the dialog, which edits the database directly, and commits
 * only if the dialog ends with Accepted.
 */
#include "commands/dimensions/CTsCommandDimStyleManager.h"

#include "commands/dimensions/CTsCommandDimStyleManagerDialog.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "toolkit/dialogs/MessageBox.h"

void TsCmd::CTsCommandDimStyleManager::run(CTsCommandCommon& command)
{
    OdDbTransaction transaction(command.database());
    if (CTsCommandDimStyleManagerDialog(command.database(), frontWindow()).exec() == QDialog::Accepted)
        transaction.commit();
}
