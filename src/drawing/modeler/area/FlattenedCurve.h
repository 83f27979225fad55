// A curve as it is seen from above, in straight and circular segments.
#pragma once

#include "drawing/geometry/curves/OdGeCurve3d.h"
#include "drawing/geometry/curves/OdGeSegment2d.h"

/// Beyond this sweep an arc's bulge grows too fast to be exact.
inline constexpr double kWidestBulgedArc = 0.75 * kTwoPi;

/// A whole circle gives two halves; ellipses and splines give chords.
std::vector<OdGeSegment2d> flattenedCurve(const OdGeCurve3d& curve);
