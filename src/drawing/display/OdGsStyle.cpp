/*
 * Turns a render mode, alone or with a visual style, into the settings by which faces and edges
 * are drawn. The mode gives a complete base; the traits of the visual style then adjust it, but
 * only if the style's own mode is the one in use and that mode shows faces.
 */
#include "drawing/display/OdGsStyle.h"

#include "drawing/database/views/OdDbVisualStyle.h"

namespace {

/// Edges in the colour of their faces would be lost on them.
constexpr QRgb kEdgeOnFace = qRgb(32, 32, 32);
constexpr double kLongestOverhang = 12;

// The values of a visual style's traits.
constexpr int kGoochLighting = 3;
constexpr int kBackgroundFaces = 2;
constexpr int kMonoFaces = 3;
constexpr int kDesaturatedFaces = 5;
constexpr int kOpacityBit = 1;
constexpr int kOverhangBit = 1;
constexpr int kJitterBit = 2;

} // namespace

OdGsStyle OdGsStyle::of(OdGsRenderMode mode)
{
    using enum OdGsRenderMode;
    OdGsStyle style;
    style.hidesByDepth = mode != k2DOptimized;
    // This relies on the order of the enumerators: the two before kHiddenLine have no faces, and
    // those after it are lit.
    style.faces = mode < kHiddenLine ? Faces::None : mode == kHiddenLine ? Faces::Blank : Faces::Lit;
    style.isSmooth = mode == kGouraudShaded || mode == kGouraudShadedWithWireframe;
    style.showsEdges = mode != kFlatShaded && mode != kGouraudShaded;
    if (style.faces == Faces::Lit)
        style.edgeColour = kEdgeOnFace;
    return style;
}

OdGsStyle OdGsStyle::of(OdGsRenderMode mode, OdDbObjectId visualStyleId)
{
    using enum OdDbVisualStyle::Property;
    OdGsStyle style = of(mode);
    // Without a visual style renderModeOf() gives nothing, which equals no mode, so the traits
    // opened below are there to be read.
    if (renderModeOf(visualStyleId) != mode || style.faces == Faces::None)
        return style;
    const auto traits = visualStyleId.open<OdDbVisualStyle>();
    const auto hasBit = [&](OdDbVisualStyle::Property property, int bit) {
        return int(traits->number(property)) & bit;
    };

    const int colourMode = int(traits->number(kFaceColorMode));
    if (colourMode == kBackgroundFaces) {
        style.faces = Faces::Blank;
        style.edgeColour.reset();
    } else if (traits->number(kFaceLightingModel) == kGoochLighting) {
        style.faces = Faces::WarmToCool;
    }
    style.isGrey = colourMode == kMonoFaces || colourMode == kDesaturatedFaces;
    style.isGlossy = style.faces == Faces::Lit && !style.showsEdges;
    if (hasBit(kFaceModifiers, kOpacityBit)) {
        // The sign is ignored and the value capped at 1: an opacity of -0.6 gives 0.6 * 255 = 153.
        style.faceAlpha = qRound(std::min(1.0, std::abs(traits->number(kFaceOpacity))) * style.faceAlpha);
        style.edgeColour.reset();
    }
    if (hasBit(kEdgeModifiers, kOverhangBit))
        style.overhang = std::min(kLongestOverhang, std::abs(traits->number(kEdgeOverhang)));
    // A stored 0 still wavers by 0.5 pixels, and the most is 3.5.
    if (hasBit(kEdgeModifiers, kJitterBit))
        style.jitter = std::min(3.0, std::abs(traits->number(kEdgeJitter))) + 0.5;
    return style;
}

std::optional<OdGsRenderMode> renderModeOf(OdDbObjectId visualStyleId)
{
    const auto style = visualStyleId.open<OdDbVisualStyle>();
    return style ? std::optional(OdGsRenderMode(style->renderMode())) : std::nullopt;
}
