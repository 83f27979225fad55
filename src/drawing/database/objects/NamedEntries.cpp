/*
 * Finds and stores objects by key in the named dictionaries of a drawing; a missing dictionary
 * yields null or empty when reading and is created only when storing.
 */
#include "drawing/database/objects/NamedEntries.h"

#include "drawing/database/objects/OdDbDictionary.h"

OdDbObjectId findNamedEntry(const OdDbDatabase& database, const QString& dictionary, const QString& key)
{
    const auto entries = database.namedObject(dictionary).open<OdDbDictionary>();
    return entries ? entries->getAt(key) : OdDbObjectId();
}

OdDbObjectId setNamedEntry(OdDbDatabase& database, const QString& dictionary, const QString& key,
                           const OdDbObjectPtr& object)
{
    return database.findOrAddDictionary(dictionary).safeOpenForWrite<OdDbDictionary>()->setAt(key, object);
}

QString unusedEntryKey(const OdDbDatabase& database, const QString& dictionary, const QString& prefix)
{
    const auto entries = database.namedObject(dictionary).open<OdDbDictionary>();
    // Starting past the entry count usually hits a free number at once: with 3 entries it tries 4,
    // then 5 if that is taken. Gaps below are not filled, and without a dictionary the result ends
    // in 1.
    for (std::size_t number = entries ? entries->entries().size() + 1 : 1;; ++number) {
        if (const QString key = prefix + QString::number(number); !entries || !entries->has(key))
            return key;
    }
}

QString namedEntryKey(OdDbObjectId id)
{
    const auto object = id.open();
    const auto owner = object ? object->ownerId().open<OdDbDictionary>() : nullptr;
    return owner ? owner->nameAt(id) : QString();
}
