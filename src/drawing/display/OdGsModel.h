// The cached geometry of a drawing, which all its devices and selections share. It listens to the database and redoes
// only the entities that changed, when they are next needed. Layers, linetypes and cameras change nothing in it.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbReactors.h"

#include <memory>
#include <unordered_map>

class Scene;
class TraitTables;

class OdGsModel final : private OdDbDatabaseReactor {
public:
    /// What a drawable may ask of the sink that is not the same for every device.
    struct Purpose {
        OdDbObjectId layout;
        bool isPlotting = false;

        bool operator==(const Purpose&) const = default;
    };

    /// The drawing's model, made if nobody holds one. It keeps the database alive.
    static std::shared_ptr<OdGsModel> of(const OdDbDatabase& database);
    ~OdGsModel() override;

    const OdDbDatabase& database() const { return *m_database; }

    /// Hears of the drawing's changes so far.
    void synchronise() { m_database->flushChanges(); }
    /// Grows whenever the drawing may look different.
    std::uint64_t revision() const { return m_revision; }
    /// Has every entity drawn again: for what changes outside the drawing, such as fonts, pictures or settings.
    void invalidate();
    /// The same for one entity.
    void invalidate(OdDbObjectId entityId);

    const Purpose& purpose() const { return m_purpose; }
    void setPurpose(const Purpose& purpose);

    /// The geometry of a block or a space, up to date. It lives as long as the model.
    Scene& scene(OdDbObjectId blockId);
    /// The same, for a reference held by that entity; null when the block holds itself or lies too deep.
    Scene* referencedScene(OdDbObjectId blockId, OdDbObjectId userId);
    TraitTables& traitTables() { return *m_traitTables; }

private:
    explicit OdGsModel(const OdDbDatabase& database);

    void objectsChanged(std::span<const OdDbChange> changes) override;
    void headerChanged() override;
    void objectChanged(const OdDbObject& object, bool wasModified);
    void markStale(OdDbObjectId entityId);
    void invalidateUsersOf(Scene& scene);
    void invalidateContextual();
    Scene* knownScene(OdDbObjectId blockId) const;

    OdSmartPtr<const OdDbDatabase> m_database;
    std::unordered_map<OdDbObjectId, std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<TraitTables> m_traitTables;
    /// The header variables that entities read as they draw.
    std::vector<double> m_drawingVariables;
    Purpose m_purpose;
    std::uint64_t m_revision = 1;
    int m_nesting = 0;
};
