// Makes a flat triangulation fit for bending: its triangles well shaped, and no inner edge longer than a limit. The
// border stays as it is, so that neighbours still meet it.
#pragma once

#include "drawing/geometry/polygons/Triangulation.h"

/// The triangles run counter-clockwise. New points are appended.
void refineTriangles(OdGePoint2dArray& points, std::vector<OdGeTriangleIndices>& triangles, double longestEdge);
