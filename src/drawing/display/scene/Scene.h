// The cached geometry of one block or space: a node for each entity, in draw order, with an index by place. A block is
// recorded once, however many references show it.
#pragma once

#include "drawing/display/scene/Primitive.h"
#include "drawing/display/scene/SpatialIndex.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

class OdGsModel;

class Scene {
public:
    /// Which nodes that depend on the view `find` gives.
    enum class ViewDependent {
        /// A picture must ask each of them what it draws.
        All,
        /// A pick goes by where they have been seen.
        WhereSeen,
    };

    Scene(OdGsModel& model, OdDbObjectId blockId);

    /// Records what changed since the last time.
    void update();
    bool isUpdating() const { return m_isUpdating; }
    bool isStale() const { return m_isWhollyStale || m_isOrderStale || !m_stale.empty(); }
    void invalidate() { m_isWhollyStale = true; }
    void invalidate(OdDbObjectId entityId) { m_stale.push_back(entityId); }
    void invalidateOrder() { m_isOrderStale = true; }

    /// The entities that have drawn a reference to this block.
    std::unordered_set<OdDbObjectId>& users() { return m_users; }
    const std::unordered_set<OdDbObjectId>& contextualEntities() const { return m_contextual; }

    /// Holds every node, and may be larger.
    const OdGeExtents3d& bounds() const { return m_bounds; }
    float weight() const { return float(m_weight); }
    bool hasRays() const { return !m_withRays.empty(); }
    bool hasUnbounded() const { return hasRays() || !m_viewDependent.empty(); }

    /// Back to front. Those of erased entities are there too, empty.
    const std::vector<SceneNode*>& nodes() const { return m_order; }
    SceneNode* nodeOf(OdDbObjectId entityId) const;
    /// Those that may show in the volume, back to front.
    std::vector<SceneNode*> find(const ViewVolume& volume, ViewDependent viewDependent);

    /// Records a node again, with its curves flattened more finely.
    void refine(SceneNode& node, double deviation);
    /// Notes where the part of a node that depends on the view was drawn.
    void noteSeen(SceneNode& node, const OdGeExtents3d& bounds);

private:
    void recordAll();
    void recordStale();
    void record(SceneNode& node, double deviation = 0);
    SceneNode& nodeFor(OdDbObjectId entityId);
    void rank();
    OdGeExtents3d indexedBounds(SceneNode& node) const;
    SpatialIndex& index();

    OdGsModel& m_model;
    OdDbObjectId m_blockId;
    std::deque<SceneNode> m_nodes;
    std::unordered_map<OdDbObjectId, SceneNode*> m_byId;
    std::vector<SceneNode*> m_order;
    /// Made when first needed, and dropped when making it anew is quicker than mending it.
    std::unique_ptr<SpatialIndex> m_index;
    OdGeExtents3d m_bounds;
    double m_weight = 0;
    OdDbHandle m_newestHandle;
    uint32_t m_nextPosition = 0;

    std::unordered_set<SceneNode*> m_withRays;
    /// Each with the box in which it has been seen.
    std::unordered_map<SceneNode*, OdGeExtents3d> m_viewDependent;
    std::unordered_set<OdDbObjectId> m_contextual;
    std::unordered_set<OdDbObjectId> m_users;

    OdDbObjectIdArray m_stale;
    bool m_isWhollyStale = true;
    bool m_isOrderStale = false;
    bool m_isUpdating = false;
};
