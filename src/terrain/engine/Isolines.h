// Lines of equal elevation through a triangulation.
#pragma once

#include "terrain/engine/Triangulation.h"

/// A closed line ends on its first point. An open one comes as two, which start at the same point.
struct IsolineRecord {
    double level = 0;
    OdGePoint2dArray points;
};

/// The multiples of `step` from about `lowest` to about `highest`. Throws OdError when they are too many to draw.
std::vector<double> IsolineLevels(double lowest, double highest, double step);

/// Level by level. The levels must ascend. `onLevel` is told the index of each level before it is traced, and may
/// throw to stop.
std::vector<IsolineRecord> TraceIsolines(const Triangulation& triangulation, const std::vector<double>& levels,
                                         const std::function<void(int level)>& onLevel = {});
