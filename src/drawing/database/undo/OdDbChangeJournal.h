// Gathers what has changed in a drawing, and tells dependent objects and listeners once per object.
#pragma once

#include "drawing/database/OdDbReactors.h"

#include <unordered_map>

class OdDbChangeJournal {
public:
    /// Called before the change.
    void note(OdDbObject& object, bool isNew = false);
    void noteHeader();
    std::uint64_t revision() const { return m_revision; }

    /// Lets the changed objects, and those that depend on them, bring themselves up to date. Undo must not: it
    /// restores those too.
    void settle();
    void tellListeners();
    void sayGoodbye(const OdDbDatabase& database);

    void addReactor(OdDbDatabaseReactor* reactor);
    void removeReactor(OdDbDatabaseReactor* reactor);
    void addReactor(OdDbObjectId id, OdDbObjectReactor* reactor);
    void removeReactor(OdDbObjectId id, OdDbObjectReactor* reactor);

private:
    std::vector<OdDbChange> m_changes;
    bool m_hasHeaderChanged = false;
    bool m_isBusy = false;
    std::uint64_t m_revision = 0;
    std::vector<OdDbDatabaseReactor*> m_reactors;
    std::unordered_map<OdDbObjectId, std::vector<OdDbObjectReactor*>> m_objectReactors;
};
