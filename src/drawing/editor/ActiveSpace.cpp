/*
 * Opens the active viewport or the entity's layer afresh on each call; a layer that cannot be
 * opened counts as neither locked nor frozen.
 */
#include "drawing/editor/ActiveSpace.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbViewport.h"

OdDbObjectId currentSpaceId(const OdDbDatabase& database)
{
    const auto viewport = activeViewportId(database).open<OdDbViewport>();
    // The overall viewport is the sheet itself, so it gives the layout's block, as does having no
    // viewport.
    return viewport && !viewport->isOverall() ? database.getModelSpaceId() : database.getActiveLayoutBTRId();
}

bool isOnLockedLayer(const OdDbEntity& entity)
{
    const auto layer = entity.layerId().open<OdDbLayerTableRecord>();
    return layer && layer->isLocked();
}

bool isOnFrozenLayer(const OdDbEntity& entity)
{
    const auto layer = entity.layerId().open<OdDbLayerTableRecord>();
    return layer && layer->isFrozen();
}
