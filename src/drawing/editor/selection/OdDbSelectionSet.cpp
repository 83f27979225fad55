/*
 * Keeps the ids twice, in a list for their order and in a hash set for quick membership tests, so
 * each change must reach both.
 */
#include "drawing/editor/selection/OdDbSelectionSet.h"

#include "drawing/display/selection/Selection.h"
#include "drawing/editor/ActiveSpace.h"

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
    // The members are already reduced, so one pass brings the list into line and keeps its order.
    std::erase_if(m_ids, [&](OdDbObjectId id) { return !isMember(id); });
}

OdDbSelectionSet OdDbSelectionSet::select(const OdDbDatabase& database, Mode mode, const OdGePoint3dArray& points,
                                          const OdEdSelectionFilter& filter)
{
    // Indexed by Mode, so the order must match that enum.
    constexpr SelectionMode kModes[] = {SelectionMode::Window, SelectionMode::Crossing, SelectionMode::Fence};
    OdDbObjectIdArray ids = selectInPlane(currentSpaceId(database), points, kModes[mode]);
    // An empty std::function throws when called, hence the test.
    if (filter)
        std::erase_if(ids, std::not_fn(filter));
    return OdDbSelectionSet(ids);
}
