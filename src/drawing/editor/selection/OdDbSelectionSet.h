// Some entities of a drawing, each once, in the order in which they were chosen. A plain value:
//
//     for (OdDbObjectId id : io.select("Select objects:"))
//         id.erase();
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/geometry/OdGePoint.h"

#include <unordered_set>

/// Whether an entity may be selected. An empty filter takes all.
using OdEdSelectionFilter = std::function<bool(OdDbObjectId)>;

/// Takes entities of those classes, and of classes derived from them: `ofClass<OdDbCircle, OdDbArc>()`.
template <class... Classes>
OdEdSelectionFilter ofClass()
{
    return [](OdDbObjectId id) { return (bool(id.open<Classes>()) || ...); };
}

class OdDbSelectionSet {
public:
    OdDbSelectionSet() = default;
    explicit OdDbSelectionSet(const OdDbObjectIdArray& ids);

    /// False when it was a member already, or is null.
    bool append(OdDbObjectId id);
    void remove(const OdDbObjectIdArray& ids);
    void clear() { *this = {}; }

    bool isMember(OdDbObjectId id) const { return m_members.contains(id); }
    bool isEmpty() const { return m_ids.empty(); }
    int numEntities() const { return int(m_ids.size()); }
    const OdDbObjectIdArray& objectIdArray() const { return m_ids; }
    auto begin() const { return m_ids.begin(); }
    auto end() const { return m_ids.end(); }

    /// The members of one class that are not erased, open for read.
    template <class T>
    std::vector<OdSmartPtr<const T>> entities() const
    {
        std::vector<OdSmartPtr<const T>> result;
        for (OdDbObjectId id : m_ids) {
            if (auto entity = id.open<T>())
                result.push_back(std::move(entity));
        }
        return result;
    }

    enum Mode {
        /// What lies wholly inside the polygon.
        kWindowPolygon,
        /// What lies inside the polygon, or touches its boundary.
        kCrossingPolygon,
        /// What the open path touches.
        kFence,
    };

    /// Selects in the current space without the user, seen from above whatever the view shows, and exactly: no pixel
    /// comes into it. The polygon may be concave, and may repeat its first point. In the order of the database.
    static OdDbSelectionSet select(const OdDbDatabase& database, Mode mode, const OdGePoint3dArray& points,
                                   const OdEdSelectionFilter& filter = {});

private:
    OdDbObjectIdArray m_ids;
    std::unordered_set<OdDbObjectId> m_members;
};
