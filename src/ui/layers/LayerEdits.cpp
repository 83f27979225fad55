/*
 * Answers questions about layers and changes them in the database, without any window. Deleting is
 * the longest path: it moves the current layer out of the way, erases the entities found by
 * entitiesOnLayers, and only then purges the layers, all within one transaction.
 */
#include "ui/layers/LayerEdits.h"

#include "app/text/IncrementLabel.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbEntity.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/Purge.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/database/views/OdDbViewport.h"

#include <algorithm>
#include <unordered_set>

bool isLayerFrozen(const OdDbLayerTableRecord& layer, OdDbObjectId viewportId)
{
    // A null id opens no viewport, so the layer's own flag answers; that is how the whole drawing
    // is asked about.
    const auto viewport = viewportId.open<OdDbViewport>();
    return viewport ? viewport->isLayerFrozenInViewport(layer.objectId()) : layer.isFrozen();
}

void makeLayerCurrent(OdDbObjectId layerId)
{
    if (layerId.safeOpen<OdDbLayerTableRecord>()->isFrozen())
        throw OdError(eInvalidInput, "Ce calque est gelé : il ne peut pas devenir le calque courant");
    layerId.database()->editHeader().clayer = layerId;
}

OdDbObjectId addNewLayer(OdDbDatabase& database, QString name)
{
    // The loop ends on a name that the table lacks, so findOrAddSymbol adds a record here and does
    // not return an existing one.
    while (database.findSymbol(OdDb::kLayerTable, name))
        name = IncrementLabel(name);
    return database.findOrAddSymbol(OdDb::kLayerTable, name);
}

void deleteLayers(OdDbDatabase& database, const OdDbObjectIdArray& layerIds)
{
    database.startUndoRecord();
    OdDbTransaction transaction(database);
    // makeLayerCurrent throws for a frozen layer, so layer "0" has to be thawed first or the whole
    // deletion would stop there.
    if (std::ranges::count(layerIds, database.header().clayer) > 0) {
        // The current layer is never a frozen one.
        database.getLayerZeroId().safeOpenForWrite<OdDbLayerTableRecord>()->edit().isFrozen = false;
        makeLayerCurrent(database.getLayerZeroId());
    }
    // Entities go before the purge, because a layer that they still lie on would count as used and
    // stay.
    for (const OdDbObjectId entity : entitiesOnLayers(database.getModelSpaceId(), layerIds))
        entity.erase();
    for (const OdDbObjectId layer : purge(database, validIds(layerIds)))
        layer.erase();
    transaction.commit();
}

OdDbObjectIdArray entitiesOnLayers(OdDbObjectId blockId, const OdDbObjectIdArray& layerIds)
{
    // A set makes each entity cost one lookup, however many layers are given.
    const std::unordered_set<OdDbObjectId> layers(layerIds.begin(), layerIds.end());
    OdDbObjectIdArray entities = blockId.safeOpen<OdDbBlockTableRecord>()->entityIds();
    std::erase_if(entities, [&](OdDbObjectId id) { return !layers.contains(id.safeOpen<OdDbEntity>()->layerId()); });
    return entities;
}
