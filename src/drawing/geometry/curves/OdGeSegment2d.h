// One segment of a polyline in its plane: straight, or a circular arc given by its bulge, the tangent of a quarter of
// the angle that it sweeps (positive is counter-clockwise). Its parameter runs from 0 to 1, evenly along its length.
#pragma once

#include "drawing/geometry/curves/OdGeEllipArc3d.h"

struct OdGeSegment2d {
    OdGePoint2d start;
    OdGePoint2d end;
    double bulge = 0;

    /// The bulge of the arc that leaves along `tangent` and spans `chord`.
    static double tangentBulge(const OdGeVector2d& tangent, const OdGeVector2d& chord);

    bool isArc() const;
    /// Signed like the bulge.
    double sweep() const { return 4 * std::atan(bulge); }
    /// These three are for arcs only.
    OdGePoint2d center() const;
    double radius() const;
    OdGeEllipArc3d asEllipArc(double elevation = 0) const;

    double length() const;
    /// Between the chord and the arc, signed like the bulge.
    double bulgeArea() const;
    OdGeExtents2d extents() const;
    OdGePoint2d evalPoint(double param) const;
    /// Of unit length.
    OdGeVector2d tangentAt(double param) const;
    /// The parameter of the nearest point of the whole line or circle: below 0 or above 1 beyond the nearer end.
    double paramOf(const OdGePoint2d& point) const;
    OdGePoint2d closestPointTo(const OdGePoint2d& point) const { return evalPoint(std::clamp(paramOf(point), 0., 1.)); }

    OdGeSegment2d reversed() const { return {end, start, -bulge}; }
    OdGeSegment2d between(double fromParam, double toParam) const;
    /// Where the two cross or touch, within `tolerance`. Where they overlap, the ends of the common stretch.
    OdGePoint2dArray intersectWith(const OdGeSegment2d& other, double tolerance = OdGeTol::global.equalPoint) const;
    /// Appends points after the start, up to and with the end, whose chords keep within `deviation`.
    void appendPointsAfterStart(double deviation, OdGePoint2dArray& points) const;
};
