/*
 * Keeps the nodes of one block up to date and finds those that a volume meets. Invalidation only
 * sets flags or lists ids; `update` then records everything or just the listed entities, and puts
 * the order right. `m_order` holds the nodes by rank, so `m_order[r]->rank` is r, and `find`
 * relies on that to sort its results. The index is built on the first search that needs it, and
 * from then on `record` and `noteSeen` move nodes within it. The sets of nodes with rays or
 * view-dependent parts must match the flags in the nodes, and `record` keeps them so.
 */
#include "drawing/display/scene/Scene.h"

#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/display/camera/ViewVolume.h"
#include "drawing/display/scene/Recorder.h"

#include <QScopedValueRollback>

namespace {

/// Looking at so few is quicker than an index.
constexpr size_t kFewNodes = 64;
/// Mending the index for one node costs as much as building it for this many.
constexpr size_t kMendingCost = 12;

} // namespace

Scene::Scene(OdGsModel& model, OdDbObjectId blockId) : m_model(model), m_blockId(blockId) {}

void Scene::update()
{
    // A call that comes back here while the scene is being recorded returns at once, which stops
    // endless recursion.
    if (!isStale() || m_isUpdating)
        return;
    const QScopedValueRollback updating(m_isUpdating, true);
    // The flag is cleared before the work, so an `invalidate` that arrives meanwhile is kept for
    // the next update.
    if (std::exchange(m_isWhollyStale, false))
        recordAll();
    else
        recordStale();
}

void Scene::recordAll()
{
    // Without an index `record` has none to mend for each node; `index` builds it in one go later.
    m_index.reset();
    m_order.clear();
    m_byId.clear();
    m_withRays.clear();
    m_viewDependent.clear();
    m_contextual.clear();
    m_nodes.clear();
    m_stale.clear();
    m_bounds = {};
    m_weight = 0;
    rank();
    for (SceneNode* node : m_order)
        record(*node);
}

void Scene::recordStale()
{
    OdDbObjectIdArray stale = std::exchange(m_stale, {});
    std::sort(stale.begin(), stale.end());
    stale.erase(std::unique(stale.begin(), stale.end()), stale.end());
    // With 1200 nodes, 100 stale ones are still mended (100 * 12 = 1200), while 101 drop the
    // index.
    if (stale.size() * kMendingCost > m_order.size())
        m_index.reset();
    // Has to be asked before `nodeFor`, which raises `m_newestHandle` to the handle of a new
    // entity.
    for (const OdDbObjectId id : stale) {
        // The newest entity is on top; where an older one comes back, the block has to say.
        const bool isNewest = id.handle() > m_newestHandle;
        SceneNode& node = nodeFor(id);
        if (node.rank == SceneNode::kUnranked && isNewest) {
            node.rank = uint32_t(m_order.size());
            node.position = m_nextPosition++;
            m_order.push_back(&node);
        }
        m_isOrderStale |= node.rank == SceneNode::kUnranked && id.isValid();
        record(node);
    }
    if (m_isOrderStale)
        rank();
    // While there is an index the bounds only grow; here, with every node to be visited for a new
    // one anyway, they are made tight again.
    if (!m_index) {
        m_bounds = {};
        for (const SceneNode* node : m_order)
            m_bounds.addExt(node->bounds);
    }
}

SceneNode& Scene::nodeFor(OdDbObjectId entityId)
{
    SceneNode*& node = m_byId[entityId];
    if (!node) {
        // A deque keeps its elements in place as it grows, so the pointers in the map, the order,
        // the sets and the index stay good.
        node = &m_nodes.emplace_back();
        node->id = entityId;
        m_newestHandle = std::max(m_newestHandle, entityId.handle());
    }
    return *node;
}

void Scene::rank()
{
    m_isOrderStale = false;
    // Nodes that the block no longer lists stay in `m_byId` but keep this mark, and `find` leaves
    // them out.
    for (SceneNode* node : std::exchange(m_order, {}))
        node->rank = SceneNode::kUnranked;
    const auto block = m_blockId.open<OdDbBlockTableRecord>();
    if (!block)
        return;
    m_byId.reserve(block->allEntityIds().size());
    m_nextPosition = 0;
    for (const OdDbObjectId id : block->entityIds())
        nodeFor(id).position = m_nextPosition++;
    for (const OdDbObjectId id : block->entityIdsInDrawOrder()) {
        SceneNode& node = nodeFor(id);
        node.rank = uint32_t(m_order.size());
        m_order.push_back(&node);
    }
}

void Scene::record(SceneNode& node, double deviation)
{
    // Must be taken first: it needs the seen box that is erased below, and the index has to be
    // told the box under which it holds the node.
    const OdGeExtents3d boxBefore = indexedBounds(node);
    m_weight -= node.weight;
    if (node.hasRays)
        m_withRays.erase(&node);
    if (node.isViewDependent)
        m_viewDependent.erase(&node);
    if (node.isContextual)
        m_contextual.erase(node.id);

    const auto entity = node.id.open<OdDbEntity>();
    // The assignment replaces the whole node, so its place in the order is carried across. An
    // entity that cannot be opened leaves an empty node in that place.
    const std::pair places(node.rank, node.position);
    node = entity ? Recorder::recordWorld(m_model, *entity, node.id, deviation) : SceneNode{.id = node.id};
    std::tie(node.rank, node.position) = places;

    m_bounds.addExt(node.bounds);
    m_weight += node.weight;
    if (node.hasRays)
        m_withRays.insert(&node);
    if (node.isViewDependent)
        m_viewDependent[&node] = {};
    if (node.isContextual)
        m_contextual.insert(node.id);
    if (m_index)
        m_index->move(&node, boxBefore, node.bounds);
}

// The address, rank and position of the node stay, but its old primitives are gone, as is the box
// in which it was seen.
void Scene::refine(SceneNode& node, double deviation)
{
    record(node, deviation);
}

// Only for nodes with `isViewDependent` set, which already have an entry. The seen box grows until
// the node is recorded again.
void Scene::noteSeen(SceneNode& node, const OdGeExtents3d& bounds)
{
    const OdGeExtents3d boxBefore = indexedBounds(node);
    m_viewDependent[&node].addExt(bounds);
    if (m_index)
        m_index->move(&node, boxBefore, indexedBounds(node));
}

OdGeExtents3d Scene::indexedBounds(SceneNode& node) const
{
    OdGeExtents3d box = node.bounds;
    if (node.isViewDependent)
        box.addExt(m_viewDependent.at(&node));
    return box;
}

SpatialIndex& Scene::index()
{
    if (!m_index) {
        std::vector<SpatialIndex::Entry> entries;
        entries.reserve(m_order.size());
        for (SceneNode* node : m_order) {
            if (const OdGeExtents3d box = indexedBounds(*node); box.isValid())
                entries.emplace_back(box, node);
        }
        m_index = std::make_unique<SpatialIndex>(std::move(entries));
    }
    return *m_index;
}

SceneNode* Scene::nodeOf(OdDbObjectId entityId) const
{
    const auto found = m_byId.find(entityId);
    return found == m_byId.end() ? nullptr : found->second;
}

std::vector<SceneNode*> Scene::find(const ViewVolume& volume, ViewDependent viewDependent)
{
    // When all is in view, or there is little to test, the whole order will do: the result may
    // hold nodes outside the volume, but lacks none inside.
    if (m_order.size() <= kFewNodes || volume.overlapOf(m_bounds) == ViewVolume::Overlap::Whole)
        return m_order;
    // Rays reach beyond the box in the index, so these nodes are always candidates.
    std::vector<SceneNode*> found(m_withRays.begin(), m_withRays.end());
    if (viewDependent == ViewDependent::All) {
        for (const auto& [node, seen] : m_viewDependent)
            found.push_back(node);
    }
    index().query(volume, found);

    // Sorting the ranks themselves spares a visit to each node at every comparison.
    std::vector<uint32_t> ranks;
    ranks.reserve(found.size());
    for (const SceneNode* node : found)
        ranks.push_back(node->rank);
    std::sort(ranks.begin(), ranks.end());
    // A node with both rays and a box can be found twice: ranks 7, 2, 7 become 2, 7.
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    found.clear();
    for (const uint32_t rank : ranks) {
        if (rank != SceneNode::kUnranked)
            found.push_back(m_order[rank]);
    }
    return found;
}
