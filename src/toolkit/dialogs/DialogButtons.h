// The row of buttons that closes most of the program's dialogs.
#pragma once

class QDialog;
class QDialogButtonBox;

/// The standard buttons Ok, the default, which accepts the dialog, and Cancel, shown as "Annuler", which rejects
/// it. The caller puts the row in its layout.
QDialogButtonBox* okCancelButtons(QDialog& dialog);
