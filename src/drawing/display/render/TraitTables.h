// The layers and linetypes of a drawing in the form that drawing needs, read when first asked for, and the rules by
// which "by layer", "by block" and layer "0" come down to a colour, a weight and dashes.
#pragma once

#include "drawing/database/sink/OdGiPrimitives.h"
#include "drawing/display/render/Dashes.h"
#include "drawing/display/scene/RenderOptions.h"

#include <unordered_map>

class TraitTables {
public:
    struct Layer {
        /// What "by layer" gives. It is hidden when the layer is off or frozen.
        ResolvedTraits traits;
        bool isFrozen = false;
        bool isPlottable = true;
        bool isZero = false;
    };
    struct Linetype {
        enum class Kind { ByLayer, ByBlock, Own } kind = Kind::ByLayer;
        DashPattern pattern;

        const DashPattern* dashes() const { return pattern.length > 0 ? &pattern : nullptr; }
    };
    using Layers = std::unordered_map<OdDbObjectId, Layer>;

    explicit TraitTables(const OdDbDatabase& database) : m_database(database) {}

    /// Ends the life of all that was given out.
    void clear();
    /// Where a viewport's layers are kept, to be filled by `readLayer`.
    Layers& layersIn(OdDbObjectId viewportId) { return m_layers[viewportId]; }
    /// A layer that is missing counts as layer "0".
    Layer readLayer(OdDbObjectId layerId, OdDbObjectId viewportId);
    const Linetype& linetype(OdDbObjectId linetypeId);

private:
    const OdDbDatabase& m_database;
    std::unordered_map<OdDbObjectId, Layers> m_layers;
    std::unordered_map<OdDbObjectId, Linetype> m_linetypes;
};

/// Resolves traits for one picture.
class TraitResolver {
public:
    TraitResolver(TraitTables& tables, const RenderOptions& options);

    /// What "by block" and layer "0" mean outside any block.
    const ResolvedTraits& outermost() const { return m_outermost; }
    ResolvedTraits resolve(const OdGiTraits& traits, const ResolvedTraits& block);
    /// Frozen or, in a plot, not plotted: a reference on it shows nothing of its block.
    bool suppresses(OdDbObjectId layerId, const ResolvedTraits& block);
    /// A colour inside a primitive, such as a face's; "by layer" and "by block" are the primitive's own.
    QRgb colourWithin(OdCmEntityColor colour, const ResolvedTraits& primitive) const;

private:
    const TraitTables::Layer& layer(OdDbObjectId layerId, const ResolvedTraits& block);
    const TraitTables::Layer& layer(OdDbObjectId layerId);
    QRgb rgbOf(OdCmEntityColor colour) const { return colour.rgb(m_isOnLight); }

    TraitTables& m_tables;
    const RenderOptions& m_options;
    TraitTables::Layers& m_layers;
    bool m_isOnLight;
    OdDbObjectId m_lastLayerId;
    const TraitTables::Layer* m_lastLayer = nullptr;
    ResolvedTraits m_outermost;
};
