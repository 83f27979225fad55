#include "commands/modify/KeptObjects.h"

#include "commands/framework/CTsCommandCommon.h"

bool KeptObjects::erase(OdDbObjectId id)
{
    try {
        id.erase();
        return true;
    } catch (const OdError& error) {
        // The refusal comes before any change, so the object leaves no trace in the command's undo step.
        if (error.code() != eNotAllowedForThisProxy && error.code() != eCannotBeErased)
            throw;
        keep(error.description());
        return false;
    }
}

void KeptObjects::report(CTsCommandCommon& command) const
{
    for (const auto& [reason, count] : m_counts)
        command.ShowWarning(QString("%1 objet(s) conservé(s) : %2").arg(count).arg(reason));
}
