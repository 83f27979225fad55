// Listeners to a drawing. Changes are gathered, and told once per object when the database flushes them: see
// OdDbDatabase::flushChanges. Undo and redo are told like any other change.
#pragma once

#include "drawing/database/OdDbObjectId.h"

#include <span>

struct OdDbChange {
    OdDbObjectId id;
    /// Whether the object was valid when listeners last heard of it. `id.isValid()` says whether it is now.
    bool wasValid = false;
};

class OdDbDatabaseReactor {
public:
    virtual ~OdDbDatabaseReactor() = default;
    /// Objects that were added, opened for write, erased or brought back. A block is not among them merely because
    /// an entity was added to it, nor an entity because one of its sub-entities changed.
    virtual void objectsChanged(std::span<const OdDbChange>) {}
    virtual void headerChanged() {}
    /// The database is being destroyed: let go of its ids.
    virtual void goodbye(const OdDbDatabase&) {}
};

class OdDbObjectReactor {
public:
    virtual ~OdDbObjectReactor() = default;
    virtual void modified(const OdDbObject&) {}
    virtual void erased(const OdDbObject&, bool /*erasing*/) {}
    virtual void goodbye(const OdDbObject&) {}
};
