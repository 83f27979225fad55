// Lays a hatch pattern over an area: the strokes and dots that fall inside an odd number of its outlines.
#pragma once

#include "drawing/entities/hatch/HatchPattern.h"

#include <span>

struct PatternStrokes {
    /// Two points for each stroke.
    OdGePoint2dArray strokeEnds;
    OdGePoint2dArray dots;
};

/// Nothing when the pattern is so dense that it would take about `limit` strokes or more.
std::optional<PatternStrokes> layPattern(const HatchPatternLines& pattern, std::span<const OdGePoint2dArray> outlines,
                                         double limit);
