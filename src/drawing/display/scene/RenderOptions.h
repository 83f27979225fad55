// What a view, a plot or a selection asks of the renderer, and the traits that a primitive ends up with.
#pragma once

#include "drawing/database/traits/OdCmColor.h"
#include "drawing/display/OdGsStyle.h"

#include <functional>

struct DashPattern;

/// With nothing left "by layer" or "by block".
struct ResolvedTraits {
    OdDbObjectId layer;
    OdCmEntityColor color = OdCmEntityColor::fromIndex(7);
    /// `color` against the background, with the transparency.
    QRgb rgba = 0;
    /// Hundredths of a millimetre.
    int lineWeight = 0;
    /// Null for an unbroken line.
    const DashPattern* dashes = nullptr;
    OdDbObjectId plotStyle;
    /// Its layer is off, frozen, or not plotted.
    bool isHidden = false;
};

/// A plot style: it may change `rgba`, `lineWeight` and `dashes`.
using Restyle = std::function<void(ResolvedTraits&)>;

/// How much a highlighted area is tinted.
inline constexpr int kHighlightFillAlpha = 90;

struct RenderOptions {
    QRgb background = qRgb(0, 0, 0);
    OdGsStyle style;
    /// The floating viewport whose frozen layers and layer overrides apply.
    OdDbObjectId viewport;
    bool isPlotting = false;
    /// Layers that are off are drawn too, for a file that shows them as layers hidden at first.
    bool showsOffLayers = false;
    Restyle restyle;
    /// Device units to a hundredth of a millimetre; 0 draws every line thin.
    double lineweightScale = 0;
    /// Multiplies every dash; 0 draws every line unbroken.
    double linetypeScale = 1;
    /// Texts are the boxes round them, and nothing is simplified for being small.
    bool isSelecting = false;
    /// Draws in this colour, with lines at least so wide, areas tinted and no faces.
    std::optional<QRgb> highlight;
    double highlightWidth = 0;
};
