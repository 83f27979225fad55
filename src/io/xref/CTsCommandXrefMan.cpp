/*
 * Runs the dialog and then carries out the marks it collected, in three passes over the same map.
 * Each reference has one mark at most, so it is handled in a single pass. Error texts gather in
 * one list, which both blocks the detaches and is shown at the end.
 */
#include "io/xref/CTsCommandXrefMan.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "io/xref/CTsCommandXrefManDialog.h"
#include "toolkit/dialogs/MessageBox.h"

void TsCmd::CTsCommandXrefMan::run(CTsCommandCommon& command)
{
    CTsCommandXrefManDialog dialog(command.database(), frontWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    using Mark = CTsCommandXrefManDialog::Mark;
    // Unloads first, then reloads; detaches only when every reload succeeded.
    QStringList failures;
    const auto nameOf = [](OdDbObjectId id) { return id.safeOpen<OdDbBlockTableRecord>()->getName(); };
    for (const auto& [blockId, mark] : dialog.marks()) {
        if (mark == Mark::kUnload)
            unloadXref(blockId);
    }
    for (const auto& [blockId, mark] : dialog.marks()) {
        if (mark != Mark::kReload)
            continue;
        if (const XrefStatus status = reloadXref(blockId);
            status != XrefStatus::kLoaded && xrefStatus(blockId) != XrefStatus::kUnreferenced)
            failures << QString("%1 n'a pas pu être rechargé.").arg(nameOf(blockId));
    }
    if (!failures.isEmpty())
        failures << "Aucune référence n'a été détachée.";
    for (const auto& [blockId, mark] : dialog.marks()) {
        // Tested again for each reference, so the first detach that fails also stops those after
        // it.
        if (mark != Mark::kDetach || !failures.isEmpty())
            continue;
        // Detaching erases the block record, so the name for the message is read beforehand.
        const QString name = nameOf(blockId);
        if (!detachXref(blockId))
            failures << QString("%1 n'a pas pu être détaché.").arg(name);
    }
    if (!failures.isEmpty())
        ShowErrorBox(failures.join('\n'));
}
