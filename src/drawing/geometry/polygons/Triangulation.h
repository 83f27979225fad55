// Cuts a polygon with holes into triangles between its own corners, by ear clipping, so that neighbouring faces of a
// body still share their edges. Repeated and collinear corners and holes that touch are fine. An outline that crosses
// itself gets triangles that cover it roughly: use fillTriangles (AreaFill.h) where the picture must be exact.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <array>
#include <span>

using OdGeTriangleIndices = std::array<int, 3>;

/// `points` holds the outline and then each hole; `holeStarts` tells where each hole begins. Any of them may run
/// either way round. The triangles run the way the outline does.
std::vector<OdGeTriangleIndices> triangulatePolygon(std::span<const OdGePoint2d> points,
                                                    std::span<const int> holeStarts = {});
/// The same for a face in space, which need not be quite flat.
std::vector<OdGeTriangleIndices> triangulatePolygon(std::span<const OdGePoint3d> points,
                                                    std::span<const int> holeStarts = {});
