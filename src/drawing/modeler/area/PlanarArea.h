// An area of a plane as faces with holes, and its boolean operations. These go through Clipper, on a grid about a
// local origin, so they are as fine far from the origin as near it.
#pragma once

#include "drawing/geometry/curves/OdGePolyline2d.h"

struct PlanarFace {
    /// Closed: the outline, counter-clockwise, and then the holes, clockwise.
    std::vector<OdGePolyline2d> loops;
};

using PlanarArea = std::vector<PlanarFace>;

enum class BooleanOperation { kUnite, kIntersect, kSubtract };

double areaOf(const PlanarArea& area);
/// Arcs become chords.
PlanarArea combineAreas(BooleanOperation operation, const PlanarArea& first, const PlanarArea& second);
