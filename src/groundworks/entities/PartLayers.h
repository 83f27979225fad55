// Where the parts of an exploded ground-works entity go: layers named after the entity's own layer with a suffix
// ("_L" lines, "_T" texts, "_3D" drilled cylinders, "_3DJET" jet columns), in that layer's colour.
#pragma once

#include "drawing/database/OdDbEntity.h"

#include <map>
#include <span>

class PartLayers {
public:
    /// Makes the layers that are missing, when the owner's layer is in its drawing's table.
    PartLayers(const OdDbEntity& owner, std::span<const char* const> suffixes);
    PartLayers(const OdDbEntity& owner, std::initializer_list<const char*> suffixes)
        : PartLayers(owner, std::span<const char* const>(suffixes.begin(), suffixes.size()))
    {}

    /// The owner's own layer when that one could not be made.
    OdDbObjectId operator()(const char* suffix) const;

private:
    OdDbObjectId m_ownLayer;
    std::map<QString, OdDbObjectId> m_layers;
};

/// A part in no drawing yet, with the drawing's defaults, the owner's colour index and lineweight, on that layer.
template <class T>
OdSmartPtr<T> newPart(const OdDbEntity& owner, OdDbObjectId layer)
{
    const OdSmartPtr<T> part = T::createObject();
    if (const OdDbDatabase* database = owner.contextDatabase())
        part->setDatabaseDefaults(*database);
    part->setColorIndex(owner.colorIndex());
    part->setLineWeight(owner.lineWeight());
    part->setLayer(layer);
    return part;
}
