/*
 * Makes the suffixed layers once, up front, and later answers from a map.
 */
#include "groundworks/entities/PartLayers.h"

#include "app/layers/LayerHelpers.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"

PartLayers::PartLayers(const OdDbEntity& owner, std::span<const char* const> suffixes) : m_ownLayer(owner.layerId())
{
    OdDbDatabase* database = owner.contextDatabase();
    const auto layer = m_ownLayer.open<OdDbLayerTableRecord>();
    // The map stays empty then, and each suffix resolves to the owner's own layer.
    if (!database || !layer)
        return;
    // A layer that is off keeps its colour as a negative index.
    const int colorIndex = std::abs(layer->data().color.colorIndex());
    // A layer needs a plain colour from 1 to 255: -3 gives 3, while 0 and 256 become 7.
    const int usable = colorIndex >= 1 && colorIndex <= 255 ? colorIndex : 7;
    for (const char* suffix : suffixes)
        m_layers[suffix] = GetOrCreateLayer(*database, layer->getName() + suffix, usable);
}

OdDbObjectId PartLayers::operator()(const char* suffix) const
{
    const auto layer = m_layers.find(suffix);
    return layer == m_layers.end() ? m_ownLayer : layer->second;
}
