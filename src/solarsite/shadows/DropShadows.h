// The area that an obstacle shades while the sun moves, drawn on the layer "SUNPLOT_SECURITY_DROPSHADOW": for each
// face, closed invisible outlines and one solid, partly transparent hatch with the face's holes.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "solarsite/shadows/SunPosition.h"

class OdDbDatabase;

inline constexpr const char* kDropShadowLayer = "SUNPLOT_SECURITY_DROPSHADOW";

struct DropShadowInput {
    /// A lightweight polyline; its vertices cast the shadow, and its area is left out of it.
    OdDbObjectId contour;
    /// Degrees between north and the drawing's Y axis.
    double planAngle = 0;
    /// Drawing units.
    double height = 1000;
    std::vector<SunStep> steps;
};

/// Into `space`. The number of hatches drawn: 0 when the contour is no lightweight polyline or the sun never rises.
/// Throws eInvalidInput for a contour that bounds no area.
int DrawDropShadows(OdDbDatabase& database, OdDbObjectId space, const DropShadowInput& input);
