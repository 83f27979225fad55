// What a command that works through a selection had to leave as it was, counted by reason. The rest of the selection
// is done all the same, and the user is told in one line per reason how many objects were kept.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/database/runtime/OdError.h"

#include <QString>

#include <map>

class CTsCommandCommon;

class KeptObjects {
public:
    void keep(const QString& reason) { ++m_counts[reason]; }
    void keep(OdResult refusal) { keep(OdError(refusal).description()); }
    /// Erases the object, or keeps it when its class forbids erasing it (a proxy, a sheet's own viewport). Any other
    /// error leaves the command, which is then taken back whole.
    bool erase(OdDbObjectId id);

    /// "2 objet(s) conservé(s) : REASON" for each reason, as a warning; nothing when all was done.
    void report(CTsCommandCommon& command) const;

private:
    /// By reason, so that the same selection is always told alike.
    std::map<QString, int> m_counts;
};
