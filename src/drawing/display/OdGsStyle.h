// How a view shows faces and their edges: what a render mode or a visual style of the drawing comes down to.
#pragma once

#include "drawing/database/OdDbObjectId.h"

#include <QRgb>

#include <optional>

/// The numbers are those that viewports store.
enum class OdGsRenderMode {
    k2DOptimized,
    kWireframe,
    kHiddenLine,
    kFlatShaded,
    kGouraudShaded,
    kFlatShadedWithWireframe,
    kGouraudShadedWithWireframe,
};

struct OdGsStyle {
    enum class Faces {
        None,
        /// In the colour of the background: they only hide.
        Blank,
        Lit,
        /// From cool in the shade to warm in the light.
        WarmToCool,
    };

    /// Otherwise draw order decides what covers what.
    bool hidesByDepth = false;
    Faces faces = Faces::None;
    bool isSmooth = false;
    bool isGlossy = false;
    bool isGrey = false;
    int faceAlpha = 255;
    bool showsEdges = true;
    /// Without one, edges have the colour of their entity.
    std::optional<QRgb> edgeColour;
    /// Pixels by which edges run past their ends, and by which they waver, as if drawn by hand.
    double overhang = 0;
    double jitter = 0;

    static OdGsStyle of(OdGsRenderMode mode);
    /// The visual style when `mode` is its own, and otherwise, or without one, the mode alone.
    static OdGsStyle of(OdGsRenderMode mode, OdDbObjectId visualStyleId);
};

/// The render mode that goes with a visual style; nothing when the id is not one's.
std::optional<OdGsRenderMode> renderModeOf(OdDbObjectId visualStyleId);

/// A background of three colours.
struct OdGsGradient {
    QRgb top = 0;
    QRgb middle = 0;
    QRgb bottom = 0;
    /// Where the middle colour lies, as a share of the view's height from its bottom.
    double horizon = 0.5;
    /// Radians, counter-clockwise.
    double rotation = 0;

    bool operator==(const OdGsGradient&) const = default;
};
