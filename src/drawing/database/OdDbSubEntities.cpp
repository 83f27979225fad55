/*
 * Manages the entities that belong to another entity, in two lists: ids for those in a database
 * and counted pointers for those outside. enterDatabase moves the second into the first and sees
 * that an end mark exists; detach goes the other way with copies. Changes through append, remove
 * and clear need the owner open for write.
 */
#include "drawing/database/OdDbSubEntities.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbMarks.h"

#include <algorithm>

bool OdDbSubEntities::isEmpty() const
{
    // Ids of erased entities stay in the list, so its size alone says nothing.
    return m_outside.empty() && std::ranges::none_of(m_ids, &OdDbObjectId::isValid);
}

std::vector<const OdDbEntity*> OdDbSubEntities::entities() const
{
    std::vector<const OdDbEntity*> result;
    result.reserve(m_ids.size() + m_outside.size());
    for (OdDbObjectId id : m_ids) {
        // A sub-entity has none of its own; in a damaged file one could lead back to its owner.
        if (const auto entity = id.open<OdDbEntity>(); entity && !entity->subEntities())
            result.push_back(entity.get());
    }
    for (const OdDbEntityPtr& entity : m_outside)
        result.push_back(entity.get());
    return result;
}

OdDbObjectId OdDbSubEntities::append(OdDbEntity& owner, const OdDbEntityPtr& entity)
{
    owner.assertWriteEnabled();
    m_outside.push_back(entity);
    if (owner.database())
        enterDatabase(owner);
    return entity->objectId();
}

void OdDbSubEntities::remove(OdDbEntity& owner, const OdDbEntity& entity)
{
    owner.assertWriteEnabled();
    // The id is kept: entities() passes over it while it is erased and finds it again if it is
    // brought back.
    if (entity.database())
        entity.objectId().erase();
    else
        std::erase_if(m_outside, [&](const OdDbEntityPtr& held) { return held.get() == &entity; });
    // With the last one gone, this erases the end mark as well.
    if (isEmpty())
        clear(owner);
}

void OdDbSubEntities::clear(OdDbEntity& owner)
{
    owner.assertWriteEnabled();
    // The end mark joins the list so that one loop erases them all; validIds drops it when it is
    // null.
    m_ids.push_back(std::exchange(m_sequenceEnd, {}));
    for (OdDbObjectId id : validIds(m_ids))
        id.erase();
    m_ids.clear();
    m_outside.clear();
}

void OdDbSubEntities::enterDatabase(OdDbEntity& owner)
{
    OdDbDatabase& database = *owner.database();
    // Emptied by the exchange, so a second call adds nothing twice.
    for (const OdDbEntityPtr& entity : std::exchange(m_outside, {})) {
        if (!entity->layerId())
            entity->setLayer(owner.layerId());
        m_ids.push_back(database.addOdDbObject(entity, owner.objectId()));
    }
    // One end mark serves all; a new one is made only when there is none or it was erased.
    if (!m_ids.empty() && !m_sequenceEnd.isValid()) {
        const auto end = OdDbSequenceEnd::createObject();
        end->setLayer(owner.layerId());
        m_sequenceEnd = database.addOdDbObject(end, owner.objectId());
    }
}

void OdDbSubEntities::detach()
{
    OdDbEntityPtrArray copies;
    // Copied before the reset below, which drops the ids and the end mark. Erased entities are not
    // copied.
    for (const OdDbEntity* entity : entities())
        copies.push_back(cloneOf(*entity));
    *this = {};
    m_outside = std::move(copies);
}

void OdDbSubEntities::fileDwg(OdDbDwgFiler& file)
{
    file.ownedEntities(m_ids);
    file.hardOwner(m_sequenceEnd);
}
