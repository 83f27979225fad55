// The body under a roof of one slope. The first side of its outline is the eave, and the slope rises towards the
// inside, whichever way the outline runs. The outline is closed, and has at least one side.
#pragma once

#include "drawing/modeler/facet/FacetBody.h"

/// Along the eave and as long, with the inside to its left.
OdGeVector2d eaveOf(const OdGePolyline2d& outline);

/// It stands on the outline's plane. Empty when the outline has no area or the roof no height.
FacetModeler::Body roofVolume(const OdGePolyline2d& outline, double eaveHeight, double tilt);
