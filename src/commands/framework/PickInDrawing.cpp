/*
 * Runs a dialog's prompts while the dialog is hidden, and turns what they throw into a return
 * value.
 */
#include "commands/framework/PickInDrawing.h"

#include "drawing/database/runtime/OdError.h"
#include "drawing/editor/input/OdEdInputExceptions.h"
#include "toolkit/dialogs/HiddenForPick.h"
#include "toolkit/dialogs/MessageBox.h"
#include "view/ActiveView.h"

#include <QScopeGuard>

bool pickInDrawing(QDialog& dialog, const std::function<void()>& prompts)
{
    try {
        const HiddenForPick hidden(dialog);
        // Both guards unwind before a handler runs, so the error box opens once the dialog is
        // back.
        const auto restoreCursor = qScopeGuard(SetActiveViewNormalCursor);
        RedrawActiveView();
        prompts();
        return true;
    } catch (const OdEdException&) {
        // The dialog comes back as it was.
    } catch (const std::exception& error) {
        ShowErrorBox(failureText(error));
    }
    return false;
}
