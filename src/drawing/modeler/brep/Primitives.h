// The shapes that we make ourselves. The solids are centred on the origin, and their sizes are above zero.
#pragma once

#include "drawing/modeler/brep/Brep.h"

Brep boxBrep(const OdGeVector3d& size);
Brep sphereBrep(double radius);
/// Along Z. The top radius may be 0.
Brep frustumBrep(double height, double baseRadius, double topRadius);

/// Flat faces, each given as closed curves: its outline, counter-clockwise about the normal, and its holes, clockwise.
/// Splines become chords.
Brep sheetBrep(const std::vector<std::vector<OdGeCurve3d>>& faces, const OdGeVector3d& normal);
