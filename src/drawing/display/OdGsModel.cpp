/*
 * Keeps one model of cached scenes per database and works out which parts of them a change to the
 * drawing makes stale. A scene is made when first asked for and updated at each request through
 * scene(), so the change handlers only mark. A mark travels upward, from an entity in its block's
 * scene to the entities that signed up as users of that block, and so on. Callers can compare
 * revisions to learn that something may have changed.
 */
#include "drawing/display/OdGsModel.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/layouts/OdDbPlotSettings.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/objects/OdDbSortentsTable.h"
#include "drawing/database/objects/OdDbXrecord.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/database/views/OdDbBackground.h"
#include "drawing/database/views/OdDbViewSettings.h"
#include "drawing/database/views/OdDbVisualStyle.h"
#include "drawing/display/render/TraitTables.h"
#include "drawing/display/scene/Scene.h"

#include <QScopedValueRollback>

namespace {

std::unordered_map<const OdDbDatabase*, std::weak_ptr<OdGsModel>>& models()
{
    // Allocated and not deleted, so that a model released while the program's static objects are
    // being destroyed can still erase its entry.
    static auto* models = new std::unordered_map<const OdDbDatabase*, std::weak_ptr<OdGsModel>>;
    return *models;
}

std::vector<double> drawingVariablesOf(const OdDbHeaderVariables& header)
{
    const auto list = [](auto... values) { return std::vector{double(values)...}; };
    return list(header.fillmode, header.qtextmode, header.splframe, header.attmode, header.pdmode, header.pdsize,
                header.isolines, header.facetres, header.xclipframe, header.dwfframe, header.dgnframe);
}

template <class... Classes>
bool isAnyOf(const OdDbObject& object)
{
    return (dynamic_cast<const Classes*>(&object) || ...);
}

/// Entities may read any object as they draw: a text style, a picture's definition, an application's own settings.
/// These they are known not to read.
bool leavesGeometryAlone(const OdDbObject& object)
{
    if (isAnyOf<OdDbSymbolTableRecord>(object))
        return !isAnyOf<OdDbTextStyleTableRecord>(object);
    return isAnyOf<OdDbSymbolTable, OdDbDictionary, OdDbXrecord, OdDbPlotSettings, OdDbVisualStyle,
                   OdDbGradientBackground, OdDbSolidBackground>(object);
}

} // namespace

std::shared_ptr<OdGsModel> OdGsModel::of(const OdDbDatabase& database)
{
    std::weak_ptr<OdGsModel>& known = models()[&database];
    std::shared_ptr<OdGsModel> model = known.lock();
    if (!model) {
        model.reset(new OdGsModel(database));
        known = model;
    }
    return model;
}

OdGsModel::OdGsModel(const OdDbDatabase& database)
    : m_database(&database),
      m_traitTables(std::make_unique<TraitTables>(database)),
      m_drawingVariables(drawingVariablesOf(database.header()))
{
    m_purpose.layout = database.getActiveLayoutBTRId().safeOpen<OdDbBlockTableRecord>()->getLayoutId();
    database.addReactor(this);
}

OdGsModel::~OdGsModel()
{
    // The body runs before the members go, so m_database still holds the database while the model
    // signs off and removes its entry.
    m_database->removeReactor(this);
    models().erase(m_database.get());
}

Scene* OdGsModel::knownScene(OdDbObjectId blockId) const
{
    const auto found = m_scenes.find(blockId);
    return found == m_scenes.end() ? nullptr : found->second.get();
}

Scene& OdGsModel::scene(OdDbObjectId blockId)
{
    // If the update below leads to further scenes, they join the map. Even a rehash leaves the
    // elements of an unordered_map where they are, so this reference holds throughout.
    std::unique_ptr<Scene>& scene = m_scenes[blockId];
    if (!scene)
        scene = std::make_unique<Scene>(*this, blockId);
    // Counts the calls to scene() that are under way, one inside another, for the limit in
    // referencedScene(). The old value returns even when update() throws.
    const QScopedValueRollback deeper(m_nesting, m_nesting + 1);
    scene->update();
    return *scene;
}

Scene* OdGsModel::referencedScene(OdDbObjectId blockId, OdDbObjectId userId)
{
    if (!blockId || m_nesting > OdGiWorldDraw::kMaxNesting)
        return nullptr;
    Scene& block = scene(blockId);
    // The user signs up even if null is returned below, so a reference that finds its block still
    // updating is marked when that block changes.
    if (userId)
        block.users().insert(userId);
    // scene() has run update() by now, so a scene that is still updating belongs to a call further
    // up: the block holds itself.
    return block.isUpdating() ? nullptr : &block;
}

void OdGsModel::setPurpose(const Purpose& purpose)
{
    if (std::exchange(m_purpose, purpose) != purpose)
        invalidateContextual();
}

void OdGsModel::invalidate()
{
    for (const auto& [id, scene] : m_scenes)
        scene->invalidate();
    m_traitTables->clear();
    ++m_revision;
}

void OdGsModel::invalidate(OdDbObjectId entityId)
{
    markStale(entityId);
    ++m_revision;
}

void OdGsModel::markStale(OdDbObjectId entityId)
{
    auto entity = entityId.openEvenErased<OdDbEntity>();
    // A vertex or an attribute is drawn by its owner.
    if (const auto owner = entity ? entity->ownerId().openEvenErased<OdDbEntity>() : nullptr)
        entity = owner;
    Scene* scene = entity ? knownScene(entity->ownerId()) : nullptr;
    if (!scene)
        return;
    scene->invalidate(entity->objectId());
    // This climbs through the blocks. For a line in block A, inserted in block B, inserted in
    // model space, it marks the line, then the insert in B, then the one in model space.
    invalidateUsersOf(*scene);
}

// The users sign up again as they are recorded. Until then a further change, or a block that holds itself, finds none.
void OdGsModel::invalidateUsersOf(Scene& scene)
{
    if (scene.users().empty())
        return;
    for (const OdDbObjectId userId : std::exchange(scene.users(), {}))
        markStale(userId);
}

void OdGsModel::invalidateContextual()
{
    for (const auto& [id, scene] : m_scenes) {
        for (const OdDbObjectId entityId : scene->contextualEntities())
            markStale(entityId);
    }
}

void OdGsModel::objectsChanged(std::span<const OdDbChange> changes)
{
    bool mayChangeContext = false;
    // The vertices of a polyline come right after it, and it draws them: a million of them would each make it stale
    // again.
    OdDbObjectId staleEntity;
    for (const OdDbChange& change : changes) {
        const auto object = change.id.openEvenErased();
        // For a polyline P followed by its vertices, P becomes staleEntity, and each vertex owned
        // by P is skipped without resetting it.
        if (!object || (staleEntity.isValid() && object->ownerId() == staleEntity))
            continue;
        // The flag is true only for an object that was valid before and still is; one added,
        // erased or brought back by undo counts as not modified.
        objectChanged(*object, change.wasValid && change.id.isValid());
        // A batch of nothing but view holders, such as a stored pan, leaves the contextual
        // entities alone.
        mayChangeContext = mayChangeContext || !dynamic_cast<const OdDbViewHolder*>(object.get());
        staleEntity = isAnyOf<OdDbEntity>(*object) ? change.id : OdDbObjectId();
    }
    if (mayChangeContext)
        invalidateContextual();
    ++m_revision;
}

void OdGsModel::objectChanged(const OdDbObject& object, bool wasModified)
{
    if (isAnyOf<OdDbEntity>(object)) {
        markStale(object.objectId());
        if (!isAnyOf<OdDbViewHolder>(object))
            return;
    } else if (isAnyOf<OdDbBlockTableRecord>(object)) {
        if (Scene* scene = knownScene(object.objectId())) {
            wasModified ? scene->invalidateOrder() : scene->invalidate();
            invalidateUsersOf(*scene);
        }
    } else if (isAnyOf<OdDbSortentsTable>(object)) {
        for (const auto& [id, scene] : m_scenes)
            scene->invalidateOrder();
        for (const auto& [id, scene] : m_scenes)
            invalidateUsersOf(*scene);
    } else if (wasModified && !leavesGeometryAlone(object)) {
        invalidate();
    }
    // Reached by whatever is not a plain entity. A modified layer record, for example, clears
    // these tables while the scenes stay as they are.
    m_traitTables->clear();
}

void OdGsModel::headerChanged()
{
    const OdDbHeaderVariables& header = m_database->header();
    if (std::exchange(m_drawingVariables, drawingVariablesOf(header)) != drawingVariablesOf(header))
        invalidate();
    // Entities that depend on the layout may go by the current UCS.
    invalidateContextual();
    ++m_revision;
}
