// Where a segment goes through faces. A point that the list already holds is not added again.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <array>

class OdDbEntity;
class OdDbLine;

/// Of a solid, a surface or a polyface mesh, also within block references. Other entities add nothing.
void CollectSegmentIntersections(const OdDbEntity& entity, const OdDbLine& segment, OdGePoint3dArray& points);

/// Whether they meet. A segment in the triangle's plane does so only where it ends on a corner.
bool IntersectTriangleSegment(std::array<OdGePoint3d, 3> triangle, OdGePoint3d start, OdGePoint3d end,
                              OdGePoint3dArray& points, const OdGeTol& tolerance = {});
