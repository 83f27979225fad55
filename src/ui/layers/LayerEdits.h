// What the layers pane does to a drawing, apart from any window.
#pragma once

#include "drawing/database/OdDbObjectId.h"

class OdDbLayerTableRecord;

/// In that floating viewport, or, with a null id, in the whole drawing.
bool isLayerFrozen(const OdDbLayerTableRecord& layer, OdDbObjectId viewportId);

/// Throws for a frozen layer.
void makeLayerCurrent(OdDbObjectId layerId);

/// Adds a layer with that name or, if it is taken, with the next label that is free.
OdDbObjectId addNewLayer(OdDbDatabase& database, QString name);

/// One undo step: erases the entities that lie on these layers in model space, and then those of the layers that
/// nothing else uses. Layer "0" stays, and becomes current in place of any of them.
void deleteLayers(OdDbDatabase& database, const OdDbObjectIdArray& layerIds);

/// The entities of a block that lie on any of these layers.
OdDbObjectIdArray entitiesOnLayers(OdDbObjectId blockId, const OdDbObjectIdArray& layerIds);
