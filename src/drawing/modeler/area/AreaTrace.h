// The closed area round a point of a plane, as the curves drawn there mark it out: the smallest region that they close
// round the point, and the shapes that stand apart inside that region, its islands. Curves may cross, touch, overlap
// and dangle; only what encloses counts.
#pragma once

#include "drawing/geometry/curves/OdGePolyline2d.h"

#include <optional>
#include <span>

struct TracedArea {
    /// Closed and counter-clockwise.
    OdGePolyline2d outline;
    /// The outlines of the islands that touch nothing round them, closed and clockwise. Islands within islands are
    /// left out: they are found from a point inside them.
    std::vector<OdGePolyline2d> islands;
};

/// Nothing when the point lies in no closed region.
std::optional<TracedArea> traceArea(std::span<const OdGeSegment2d> segments, const OdGePoint2d& seed,
                                    bool findsIslands = true);
