/*
 * Records membership on two sides, in the group's list of ids and among the entity's persistent
 * reactors. append and remove change both together, and append relies on the reactor to tell a
 * member.
 */
#include "drawing/database/objects/OdDbGroup.h"

#include "drawing/database/objects/NamedEntries.h"

ODRX_DEFINE(OdDbGroup, OdDbObject, {.name = "AcDbGroup", .dxfName = "GROUP", .dwgType = 72, .since = OdDb::kR13})

namespace {
const QString kDictionary = QStringLiteral("ACAD_GROUP");
}

OdSmartPtr<OdDbGroup> OdDbGroup::add(OdDbDatabase& database, const QString& name)
{
    if (!name.isEmpty() && findNamedEntry(database, kDictionary, name))
        throw OdError(eDuplicateKey);
    const auto group = createObject();
    // Anonymity is settled here by the empty name; the key, such as one starting with "*A", is not
    // consulted later.
    group->m_isAnonymous = name.isEmpty();
    setNamedEntry(database, kDictionary, name.isEmpty() ? unusedEntryKey(database, kDictionary, "*A") : name, group);
    return group;
}

QString OdDbGroup::name() const
{
    return namedEntryKey(objectId());
}

void OdDbGroup::setSelectable(bool isSelectable)
{
    assertWriteEnabled();
    m_isSelectable = isSelectable;
}

void OdDbGroup::append(OdDbObjectId entityId)
{
    assertWriteEnabled();
    const OdDbObjectPtr entity = entityId.safeOpenForWrite();
    // The reactor stands for membership, so the list is not searched. The group needs its own id
    // for this, hence must be in a drawing first.
    if (std::ranges::count(entity->persistentReactors(), objectId()) > 0)
        return;
    entity->addPersistentReactor(objectId());
    m_entities.push_back(entityId);
}

void OdDbGroup::remove(OdDbObjectId entityId)
{
    assertWriteEnabled();
    std::erase(m_entities, entityId);
    // An entity that can't be opened still leaves the list; only its reactor is then left alone.
    if (const OdDbObjectPtr entity = entityId.openForWrite())
        entity->removePersistentReactor(objectId());
}

void OdDbGroup::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file(m_description);
    file.bitShort(m_isAnonymous);
    file.bitShort(m_isSelectable);
    file.references(m_entities, OdDb::kHardPointer);
}

void OdDbGroup::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbGroup");
    file(300, m_description);
    file(70, m_isAnonymous);
    file(71, m_isSelectable);
    file.references(340, m_entities);
}
