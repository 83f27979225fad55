/*
 * Reads layers and linetypes from the drawing's tables and reduces a primitive's traits to a
 * definite colour, weight, dashes and visibility. The tables keep layers by viewport and linetypes
 * for the whole drawing, while a resolver works for one set of options and fills the tables as it
 * meets new layers. Resolving starts from the layer's traits and overrides what the primitive or
 * its block sets. Layers point at dash patterns held in the linetype table, so both are cleared
 * together, and a resolver made before that must not be used again.
 */
#include "drawing/display/render/TraitTables.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/database/views/OdDbViewport.h"

namespace {

/// Hundredths of a millimetre.
constexpr int kDefaultLineWeight = 25;

// Negative weights are the symbolic ones and become 25; the others are capped at the last of the
// standard weights.
int definiteWeight(OdDb::LineWeight weight)
{
    return weight < 0 ? kDefaultLineWeight : std::min<int>(weight, OdDb::standardLineWeights().back());
}

} // namespace

void TraitTables::clear()
{
    m_layers.clear();
    m_linetypes.clear();
}

TraitTables::Layer TraitTables::readLayer(OdDbObjectId layerId, OdDbObjectId viewportId)
{
    const OdDbObjectId zeroId = m_database.getLayerZeroId();
    // The id itself is replaced, so the traits, the freezing in the viewport and `isZero` all
    // speak of layer "0" from here on.
    if (!layerId.open<OdDbLayerTableRecord>())
        layerId = zeroId;
    // These values stand as they are when not even layer "0" can be opened.
    Layer layer{.traits = {.layer = layerId, .rgba = opaque(0), .lineWeight = kDefaultLineWeight},
                .isZero = layerId == zeroId};
    const auto record = layerId.open<OdDbLayerTableRecord>();
    if (!record)
        return layer;
    const auto viewport = viewportId.open<OdDbViewport>();
    layer.isFrozen = record->isFrozen() || (viewport && viewport->isLayerFrozenInViewport(layerId));
    layer.isPlottable = record->isPlottable();
    layer.traits.color = record->color(viewportId);
    // Only the alpha counts here. The colour depends on the background, so `resolve` fills it in.
    layer.traits.rgba = withAlpha(0, record->transparency(viewportId).alpha());
    layer.traits.lineWeight = definiteWeight(record->lineWeight(viewportId));
    layer.traits.dashes = linetype(record->linetypeObjectId(viewportId)).dashes();
    layer.traits.plotStyle = record->data().plotStyle;
    layer.traits.isHidden = layer.isFrozen || record->isOff();
    return layer;
}

const TraitTables::Linetype& TraitTables::linetype(OdDbObjectId linetypeId)
{
    // The entry is made before the record is opened, so a linetype that cannot be opened stays "by
    // layer" and is not tried again. References to it survive later insertions, as those to the
    // elements of an `unordered_map` do.
    const auto [entry, isNew] = m_linetypes.try_emplace(linetypeId);
    Linetype& linetype = entry->second;
    if (const auto record = isNew ? linetypeId.open<OdDbLinetypeTableRecord>() : nullptr) {
        const auto isNamed = [&](QStringView name) {
            return name.compare(record->getName(), Qt::CaseInsensitive) == 0;
        };
        if (isNamed(u"ByBlock"))
            linetype.kind = Linetype::Kind::ByBlock;
        else if (!isNamed(u"ByLayer"))
            linetype = {Linetype::Kind::Own, DashPattern::of(*record)};
    }
    return linetype;
}

TraitResolver::TraitResolver(TraitTables& tables, const RenderOptions& options)
    : m_tables(tables),
      m_options(options),
      m_layers(tables.layersIn(options.viewport)),
      m_isOnLight(!isDark(options.background))
{
    // No layer opens from a null id, so this gives layer "0".
    m_outermost.layer = layer({}).traits.layer;
    m_outermost.rgba = opaque(rgbOf(m_outermost.color));
    m_outermost.lineWeight = kDefaultLineWeight;
}

const TraitTables::Layer& TraitResolver::layer(OdDbObjectId layerId)
{
    // Remembers the last layer, which spares the lookup for a run of primitives on the same one.
    // The pointer stays good while the map grows.
    if (!m_lastLayer || layerId != m_lastLayerId) {
        auto found = m_layers.find(layerId);
        if (found == m_layers.end())
            found = m_layers.emplace(layerId, m_tables.readLayer(layerId, m_options.viewport)).first;
        m_lastLayerId = layerId;
        m_lastLayer = &found->second;
    }
    return *m_lastLayer;
}

const TraitTables::Layer& TraitResolver::layer(OdDbObjectId layerId, const ResolvedTraits& block)
{
    const TraitTables::Layer& own = layer(layerId);
    // One step is enough, since the block's layer is already resolved: layer "0" inside a block
    // placed on "Walls" gives "Walls".
    return own.isZero ? layer(block.layer) : own;
}

bool TraitResolver::suppresses(OdDbObjectId layerId, const ResolvedTraits& block)
{
    const TraitTables::Layer& found = layer(layerId, block);
    // A layer that is merely off does not count: it hides the primitives on it, but not the
    // contents of a block referenced on it.
    return found.isFrozen || (m_options.isPlotting && !found.isPlottable);
}

ResolvedTraits TraitResolver::resolve(const OdGiTraits& traits, const ResolvedTraits& block)
{
    const TraitTables::Layer& ofLayer = layer(traits.layer, block);
    ResolvedTraits result = ofLayer.traits;
    // Brings back layers that are off, never frozen ones. The rule for plotting comes after it and
    // so has the last word.
    if (m_options.showsOffLayers && !ofLayer.isFrozen)
        result.isHidden = false;
    result.isHidden |= m_options.isPlotting && !ofLayer.isPlottable;

    if (!traits.color.isByLayer())
        result.color = traits.color.isByBlock() ? block.color : traits.color;
    // Until the next statement `result.rgba` still carries the layer's alpha, so it has to be read
    // before it is overwritten.
    const int alpha = traits.transparency.isByLayer()   ? qAlpha(result.rgba)
                      : traits.transparency.isByBlock() ? qAlpha(block.rgba)
                                                        : traits.transparency.alpha();
    result.rgba = withAlpha(rgbOf(result.color), alpha);

    if (traits.lineWeight != OdDb::kLnWtByLayer)
        result.lineWeight =
            traits.lineWeight == OdDb::kLnWtByBlock ? block.lineWeight : definiteWeight(traits.lineWeight);
    if (traits.plotStyle)
        result.plotStyle = traits.plotStyle;

    // Being continuous outranks a linetype, and with neither the layer's dashes stay.
    if (traits.isContinuous) {
        result.dashes = nullptr;
    } else if (traits.linetype) {
        using Kind = TraitTables::Linetype::Kind;
        const TraitTables::Linetype& linetype = m_tables.linetype(traits.linetype);
        if (linetype.kind != Kind::ByLayer)
            result.dashes = linetype.kind == Kind::ByBlock ? block.dashes : linetype.dashes();
    }
    return result;
}

QRgb TraitResolver::colourWithin(OdCmEntityColor colour, const ResolvedTraits& primitive) const
{
    // The primitive's colour is final, so it is returned as it is; a highlight also overrides
    // colours set on the parts.
    if (colour.isByLayer() || colour.isByBlock() || m_options.highlight)
        return primitive.rgba;
    const QRgb rgba = withAlpha(rgbOf(colour), qAlpha(primitive.rgba));
    if (!m_options.restyle)
        return rgba;
    // Restyling works on whole traits, so it gets a copy with the part's colour, and the primitive
    // keeps its own.
    ResolvedTraits part = primitive;
    part.color = colour;
    part.rgba = rgba;
    m_options.restyle(part);
    return part.rgba;
}
