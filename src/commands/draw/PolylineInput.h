// The dialogue by which the user draws a polyline point by point, in the plane of the UCS. Roofs, buildings and cable
// routes are drawn with it too.
#pragma once

#include "drawing/entities/polylines/OdDbPolyline.h"

class CTsCommandCommon;

enum class PolylineKind {
    /// Straight segments and tangent arcs, which the user may close.
    Outline,
    /// A wide red line of straight segments.
    Route,
};

/// After the start point, Enter and Escape both finish it. It is not in the drawing yet; null without a segment.
OdSmartPtr<OdDbPolyline> askPolyline(CTsCommandCommon& command, const QString& startPrompt,
                                     PolylineKind kind = PolylineKind::Outline);
