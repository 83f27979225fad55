// A flat map of a curved surface, on which its faces are cut into triangles. X runs round the axis and Y along it, in
// units of one chord, and counter-clockwise on the map is counter-clockwise seen from the convex side. On a spline X
// and Y follow its parameters, in as many units as it needs chords, and its convex side is its own outside.
#pragma once

#include "drawing/modeler/brep/Brep.h"

/// Of edges and of curved faces alike, so that they meet without gaps.
inline constexpr int kChordsPerTurn = 48;

class SurfaceChart {
public:
    /// A cone does not bend along its axis, so there one unit is the whole of the face, which `border` bounds.
    SurfaceChart(const BrepSurface& surface, const std::vector<OdGePoint3dArray>& border);

    /// Within one turn.
    OdGePoint2d place(const OdGePoint3d& point) const;
    OdGePoint3d pointAt(const OdGePoint2d& place) const;
    OdGeVector3d normalAt(const OdGePoint2d& place) const;

    /// Only a torus goes round in Y too.
    bool wrapsInY() const;
    /// The Y at which the surface closes on its axis, upwards or downwards.
    std::optional<double> pole(bool isUpper) const;

private:
    OdGeVector3d radial(double x, double along, double across) const;
    /// Of a spline: from its parameters to the map, and back.
    OdGePoint2d placeOfParams(const OdGePoint2d& params) const;
    OdGePoint2d paramsOfPlace(const OdGePoint2d& place) const;

    BrepSurface m_surface;
    double m_unitHeight = 1;
    /// Of a spline: how many units each of its parameters' units makes, and whether X follows V and Y runs against
    /// U, so that X is the direction in which the surface closes, or else the one that takes fewer chords.
    std::array<double, 2> m_unitsPerParam{1, 1};
    bool m_isTurned = false;
};
