/*
 * Both commands ask for a selection and hand it to the sort table of the current space, differing
 * only in the member function they pass to reorderSelection. An empty selection ends the command
 * before that table is looked up.
 */
#include "commands/view/DrawOrderCommands.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/objects/OdDbSortentsTable.h"

namespace {

void reorderSelection(CTsCommandCommon& command, void (OdDbSortentsTable::*move)(const OdDbObjectIdArray&))
{
    const OdDbSelectionSet selection = command.Select("Select objects:");
    if (!selection.isEmpty())
        std::invoke(move, *OdDbSortentsTable::forBlock(command.GetCurrentSpaceId()), selection.objectIdArray());
}

} // namespace

void TsCmd::CTsCommandFront::run(CTsCommandCommon& command)
{
    reorderSelection(command, &OdDbSortentsTable::moveToTop);
}

void TsCmd::CTsCommandBack::run(CTsCommandCommon& command)
{
    reorderSelection(command, &OdDbSortentsTable::moveToBottom);
}
