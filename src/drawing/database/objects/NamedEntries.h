// The styles and definitions that lie, by name, in a dictionary of the named-object dictionary.
#pragma once

#include "drawing/database/OdDbDatabase.h"

/// Null when the drawing has no such dictionary, or no such entry.
OdDbObjectId findNamedEntry(const OdDbDatabase& database, const QString& dictionary, const QString& key);
/// Adds the dictionary if need be, and replaces the entry that had the key.
OdDbObjectId setNamedEntry(OdDbDatabase& database, const QString& dictionary, const QString& key,
                           const OdDbObjectPtr& object);
/// The entry, open for write; a new one if there is none of that class.
template <class T>
OdSmartPtr<T> findOrAddNamedEntry(OdDbDatabase& database, const QString& dictionary, const QString& key)
{
    if (const auto entry = findNamedEntry(database, dictionary, key).openForWrite<T>())
        return entry;
    return setNamedEntry(database, dictionary, key, T::createObject()).template safeOpenForWrite<T>();
}
/// The prefix followed by a number that no entry has.
QString unusedEntryKey(const OdDbDatabase& database, const QString& dictionary, const QString& prefix);
/// The key under which its owner lists the object; empty when that is no dictionary.
QString namedEntryKey(OdDbObjectId id);
