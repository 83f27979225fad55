// The yardstick for terrains. It has a file of its own because its headers are slow to compile.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <array>

struct CgalTriangulation {
    double seconds = 0;
    /// Indexes of the points, ascending within each triangle; the triangles are sorted too.
    std::vector<std::array<int, 3>> triangles;
};

CgalTriangulation triangulateWithCgal(const OdGePoint3dArray& points);
