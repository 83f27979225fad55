/*
 * Turns picked entities into project elements of the one kind that the command was created for.
 * run filters the selection by geometry with isAccepted, then gives each entity without an
 * extension dictionary a data record under the key of the kind and moves it to the layer that the
 * project settings name. The record is what marks an entity as an element.
 */
#include "groundworks/commands/ClassificationCommands.h"

#include "app/CTessarIVApp.h"
#include "app/layers/LayerHelpers.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/entities/meshes/OdDbPolyFaceMesh.h"
#include "drawing/entities/meshes/OdDbPolygonMesh.h"
#include "drawing/entities/meshes/OdDbSubDMesh.h"
#include "drawing/entities/polylines/OdDb3dPolyline.h"
#include "drawing/entities/solids/OdDb3dSolid.h"
#include "groundworks/model/ElementKinds.h"

namespace {

/// Working areas may also be outlined by a 3D polyline.
bool isAccepted(const OdDbEntity& entity, const ElementKind& kind)
{
    const bool isVolume = entity.isKindOf(OdDb3dSolid::desc()) || entity.isKindOf(OdDbPolygonMesh::desc()) ||
                          entity.isKindOf(OdDbPolyFaceMesh::desc()) || entity.isKindOf(OdDbSubDMesh::desc());
    return isVolume || (kind.key == CEmpriseDatas::kKey && entity.isKindOf(OdDb3dPolyline::desc()));
}

QString refusalOfKind(const ElementKind& kind)
{
    return CTessarIVApp::Translate(kind.key == CEmpriseDatas::kKey
                                       ? "Pas de Solid, de Polymesh ou de polyligne3D dans votre selection..."
                                       : "Pas de Solid ou de Polymesh dans votre selection...");
}

} // namespace

ClassificationCommand::ClassificationCommand(const char* key) : m_kind(elementKind(key)) {}

void ClassificationCommand::run(CTsCommandCommon& command)
{
    OdDbDatabase& database = command.database();
    if (database.getActiveLayoutBTRId() != database.getModelSpaceId()) {
        command.ShowWarning(CTessarIVApp::Translate("Uniquement sur l'onglet Model"));
        return;
    }
    const OdDbSelectionSet picked = command.Select("Choisir les objets : ");
    std::vector<OdSmartPtr<const OdDbEntity>> accepted;
    for (const OdDbObjectId id : picked) {
        // Unsuitable entities are dropped without a word as long as one suitable entity remains;
        // the refusal appears only when none does.
        if (const auto entity = id.open<OdDbEntity>(); entity && isAccepted(*entity, m_kind))
            accepted.push_back(entity);
    }
    if (accepted.empty()) {
        command.ShowWarning(refusalOfKind(m_kind));
        return;
    }

    const auto settings = command.GetProjetDatasId().safeOpen<CProjetDatas>();
    // The kind holds a pointer to a member of the settings, which selects the layer name for this
    // kind.
    const QString layerName = (*settings).*m_kind.layer;
    const QString shortName = CTessarIVApp::Translate(m_kind.newNameKey);
    int classified = 0;
    for (const auto& entity : accepted) {
        // An extension dictionary may be that of another kind: an element has one kind only.
        if (entity->extensionDictionary())
            continue;
        const OdDbObjectPtr datas = createDbObject(*m_kind.dataClass());
        // The cast is unchecked: the data class of every kind has to derive from CElementDatas.
        static_cast<CElementDatas&>(*datas).SetShortName(shortName);
        const auto writable = upgradeOpen(*entity);
        writable->createExtensionDictionary()->setAt(m_kind.key, datas);
        // Asked for inside the loop, so no layer is created when all the entities are skipped.
        writable->setLayer(GetOrCreateLayer(database, layerName, m_kind.colorIndex));
        ++classified;
    }
    // With five accepted and two skipped, three are classified and the warning appears once.
    if (classified < int(accepted.size()))
        command.ShowWarning(CTessarIVApp::Translate("Impossible c'est déjà un objet BRENVIK ..."));
}
