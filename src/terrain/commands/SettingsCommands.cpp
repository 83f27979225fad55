/*
 * Opens the two settings dialogs modally; the gradient dialog edits a copy of the loaded settings,
 * and that copy is stored only after OK.
 */
#include "terrain/commands/SettingsCommands.h"

#include "terrain/dialogs/CTsCommandMNTParametersDialog.h"
#include "terrain/dialogs/CTsGradientPropertyDialog.h"
#include "toolkit/dialogs/MessageBox.h"

void CTsCommandMNTParameters::run(CTsCommandCommon&)
{
    CTsCommandMNTParametersDialog(frontWindow()).exec();
}

void CTsCommandMNTColorSetup::run(CTsCommandCommon&)
{
    CTsGradientPropertyDialog dialog(ElevationColorSettings::load(), frontWindow());
    if (dialog.exec() == QDialog::Accepted)
        dialog.settings().store();
}
