#include "drawing/editor/selection/OdDbSelectionSet.h"

OdDbSelectionSet::OdDbSelectionSet(const OdDbObjectIdArray& ids)
{
    for (OdDbObjectId id : ids)
        append(id);
}

bool OdDbSelectionSet::append(OdDbObjectId id)
{
    if (id.isNull() || !m_members.insert(id).second)
        return false;
    m_ids.push_back(id);
    return true;
}

void OdDbSelectionSet::remove(const OdDbObjectIdArray& ids)
{
    for (OdDbObjectId id : ids)
        m_members.erase(id);
    std::erase_if(m_ids, [&](OdDbObjectId id) { return !isMember(id); });
}
