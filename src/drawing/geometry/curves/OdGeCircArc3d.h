// A circular arc in space as drawings describe it: counter-clockwise about its normal, with angles measured from the
// X axis that the arbitrary-axis rule gives that normal. For evaluation it turns into an OdGeEllipArc3d.
#pragma once

#include "drawing/geometry/curves/OdGeEllipArc3d.h"

#include <optional>

struct OdGeCircArc3d {
    OdGePoint3d center;
    OdGeVector3d normal = OdGeVector3d::kZAxis;
    double radius = 0;
    double startAngle = 0;
    /// The same direction as startAngle makes a whole circle.
    double endAngle = kTwoPi;

    /// The arc from `start` by `middle` to `end`; nothing when they are in line.
    static std::optional<OdGeCircArc3d> throughPoints(const OdGePoint3d& start, const OdGePoint3d& middle,
                                                      const OdGePoint3d& end);
    /// From an arc that `isCircular()`.
    static OdGeCircArc3d fromEllipArc(const OdGeEllipArc3d& arc);

    double sweep() const { return sweepBetween(startAngle, endAngle); }
    OdGeEllipArc3d asEllipArc() const;
    /// The same points, with the normal on the side of `up`. Start and end change places if it has to turn over.
    OdGeCircArc3d facing(const OdGeVector3d& up) const;
};
