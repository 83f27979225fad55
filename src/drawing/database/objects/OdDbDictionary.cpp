/*
 * Keeps keyed object ids in one vector and finds them by linear search. Changes go through setAt
 * and remove, which also erase the objects they displace; setName and findOrAddDictionary build on
 * setAt. Entries of erased objects may stay in the vector, so lookups by key and filing to a file
 * pass over them. After loading, afterLoad gives ownerless objects this dictionary as owner.
 */
#include "drawing/database/objects/OdDbDictionary.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbEntity.h"

#include <algorithm>

ODRX_DEFINE(OdDbDictionary, OdDbObject,
            {.name = "AcDbDictionary", .dxfName = "DICTIONARY", .dwgType = 42, .since = OdDb::kR13})

namespace {

bool hasKey(const OdDbDictionary::Entry& entry, const QString& key)
{
    return entry.key.size() == key.size() && entry.key.compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace

std::vector<OdDbDictionary::Entry> OdDbDictionary::entries() const
{
    std::vector<Entry> valid = m_entries;
    std::erase_if(valid, [](const Entry& entry) { return !entry.id.isValid(); });
    return valid;
}

OdDbObjectId OdDbDictionary::getAt(const QString& key) const
{
    // Validity is part of the search, so an erased entry does not hide a live one with the same
    // key further on.
    const auto found =
        std::ranges::find_if(m_entries, [&](const Entry& entry) { return hasKey(entry, key) && entry.id.isValid(); });
    return found == m_entries.end() ? OdDbObjectId() : found->id;
}

QString OdDbDictionary::nameAt(OdDbObjectId id) const
{
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    return found == m_entries.end() ? QString() : found->key;
}

OdDbObjectId OdDbDictionary::setAt(const QString& key, const OdDbObjectPtr& object)
{
    if (!database())
        throw OdError(eNoDatabase);
    assertWriteEnabled();
    // Setting an object again under its own key must not erase it, hence the comparison of ids.
    if (const OdDbObjectId old = getAt(key); old && old != object->objectId())
        old.erase();
    const OdDbObjectId id = object->database() ? object->objectId() : database()->addOdDbObject(object, objectId());
    const OdDbObjectPtr added = upgradeOpen(*object);
    added->setOwnerId(objectId());
    added->addPersistentReactor(objectId());

    // Drops the entry that had the key and also the object's entry under another key. An object
    // thus ends with one key, which is what makes setName a rename.
    std::erase_if(m_entries, [&](const Entry& entry) { return hasKey(entry, key) || entry.id == id; });
    // Goes before the first greater key: "beta" lands between "Alpha" and "Delta".
    const auto following = std::ranges::find_if(
        m_entries, [&](const Entry& entry) { return entry.key.compare(key, Qt::CaseInsensitive) > 0; });
    m_entries.insert(following, {key, id});
    return id;
}

OdDbObjectId OdDbDictionary::findOrAddDictionary(const QString& key) const
{
    if (const OdDbObjectId id = getAt(key))
        return id.safeOpen<OdDbDictionary>()->objectId();
    // Write access is asked for only when something is added, so finding an existing dictionary
    // leaves this one unchanged.
    return upgradeOpen(*this)->setAt(key, OdDbDictionary::createObject());
}

void OdDbDictionary::remove(const QString& key)
{
    assertWriteEnabled();
    if (const OdDbObjectId id = getAt(key))
        id.erase();
    // Runs even if no live object was found, and so clears leftover entries of erased ones.
    std::erase_if(m_entries, [&](const Entry& entry) { return hasKey(entry, key); });
}

void OdDbDictionary::setName(const QString& oldKey, const QString& newKey)
{
    const OdDbObjectId id = getAt(oldKey);
    if (!id)
        throw OdError(eKeyNotFound);
    // Changing only the case, "abc" to "ABC", is allowed: both keys find the same id.
    if (has(newKey) && getAt(newKey) != id)
        throw OdError(eDuplicateKey);
    setAt(newKey, id.safeOpenForWrite());
}

void OdDbDictionary::setTreatElementsAsHard(bool isHard)
{
    assertWriteEnabled();
    m_isHardOwner = isHard;
}

void OdDbDictionary::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    std::vector<Entry> valid = entries();
    std::erase_if(valid, [&](const Entry& entry) { return !file.reachesFile(entry.id); });
    // Undo files the full list, erased entries included. Other writing uses the filtered copy, and
    // reading fills the member itself.
    std::vector<Entry>& filed = file.isWriting() && file.purpose() != OdDbDwgFiler::kUndo ? valid : m_entries;

    file.count(filed, 8);
    // The derived classes came with the 2000 format, and keep its layout in older files.
    const bool hasAllFields = file.since(OdDb::kR2000) || isA() != desc();
    if (hasAllFields)
        file(m_mergeStyle);
    // Must precede the entries, whose reference type depends on it.
    if (hasAllFields || file.since(OdDb::kR14))
        file.rawChar(m_isHardOwner);
    for (Entry& entry : filed) {
        file(entry.key);
        file.reference(entry.id, m_isHardOwner ? OdDb::kHardOwner : OdDb::kSoftOwner);
    }
}

void OdDbDictionary::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbDictionary");
    if (file.since(OdDb::kR2000)) {
        file.optional(280, m_isHardOwner);
        file(281, m_mergeStyle);
    }
    std::vector<Entry> valid = entries();
    file.list(3, file.isWriting() ? valid : m_entries, [&](Entry& entry) {
        file(3, entry.key);
        // If the code that fits the flag files nothing, the other is tried, so an entry is read
        // even where its code contradicts 280.
        if (!file(m_isHardOwner ? 360 : 350, entry.id))
            file(m_isHardOwner ? 350 : 360, entry.id);
    });
}

void OdDbDictionary::afterLoad()
{
    // Some programs leave out the owner of a page set-up or a style that a dictionary holds; written as it came,
    // other readers take it for lost. An entity belongs to a block, and the root to nobody.
    for (const Entry& entry : m_entries) {
        if (entry.id == objectId() || entry.id == database()->getNamedObjectsDictionaryId())
            continue;
        if (const OdDbObjectPtr object = entry.id.openForWrite();
            object && !object->ownerId() && !object->isKindOf(OdDbEntity::desc()))
            object->setOwnerId(objectId());
    }
}
