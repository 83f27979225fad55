// Lays a curved face flat on its surface's chart. A face that goes all the way round is cut open along a seam, and
// one that reaches a pole is closed along it, so that what results is a plain polygon with holes.
#pragma once

#include "drawing/modeler/brep/SurfaceChart.h"

struct OutlineCorner {
    OdGePoint2d place;
    /// On an edge, the very point that the neighbouring face has there.
    OdGePoint3d point;
    /// Whether what follows is an edge of the shape, and no seam or pole.
    bool startsEdge = false;
};

using OutlineLoop = std::vector<OutlineCorner>;

/// The outline and then the holes. `border` has the face on its left, seen from the surface's convex side.
/// Empty when the loops bound nothing.
std::vector<OutlineLoop> outlineOnChart(const SurfaceChart& chart, const std::vector<OdGePoint3dArray>& border);

OdGePoint2dArray placesOf(const OutlineLoop& loop);
