// The vertices of a polyline or the attributes of a block reference: entities of their own, with handles, that go
// wherever their owner goes. The owner holds one of these as a member and returns it from `subEntities`.
// Outside a database the entities are held here; they enter the database with their owner.
#pragma once

#include "drawing/database/OdDbEntity.h"

class OdDbSubEntities {
public:
    bool isEmpty() const;
    /// Those that are not erased and are of that class, in order.
    template <class T = OdDbEntity>
    std::vector<OdSmartPtr<const T>> all() const
    {
        std::vector<OdSmartPtr<const T>> result;
        for (const OdDbEntity* entity : entities()) {
            if (const auto* match = dynamic_cast<const T*>(entity))
                result.emplace_back(match);
        }
        return result;
    }
    /// The same, open for write.
    template <class T = OdDbEntity>
    std::vector<OdSmartPtr<T>> allForWrite()
    {
        std::vector<OdSmartPtr<T>> result;
        for (const OdSmartPtr<const T>& entity : all<T>())
            result.push_back(upgradeOpen(*entity));
        return result;
    }

    /// The owner must be open for write. Returns the new id, which is null outside a database.
    OdDbObjectId append(OdDbEntity& owner, const OdDbEntityPtr& entity);
    void remove(OdDbEntity& owner, const OdDbEntity& entity);
    void clear(OdDbEntity& owner);

    /// The end mark that files put after them. Null while there has been no sub-entity, and outside a database.
    OdDbObjectId sequenceEnd() const { return m_sequenceEnd; }
    /// The list and the end mark, where the owner's DWG record has them. In DXF they simply follow their owner.
    void fileDwg(OdDbDwgFiler& file);

    // For the database and the codecs.
    void appendLoaded(OdDbObjectId id) { m_ids.push_back(id); }
    void setSequenceEnd(OdDbObjectId id) { m_sequenceEnd = id; }
    void enterDatabase(OdDbEntity& owner);
    /// Replaces the entities by copies that are in no database.
    void detach();

private:
    std::vector<const OdDbEntity*> entities() const;

    OdDbObjectIdArray m_ids;
    OdDbEntityPtrArray m_outside;
    OdDbObjectId m_sequenceEnd;
};
