// What a transform does to a flat entity that keeps its geometry in the coordinates of its own plane.
#pragma once

#include "drawing/geometry/OdGeMatrix3d.h"

struct PlaneMapping {
    PlaneMapping(const OdGeMatrix3d& transform, const OdGeVector3d& oldNormal);

    /// The new normal. A mirror within the plane leaves it as it was, and turns arcs the other way instead.
    OdGeVector3d normal;
    /// From the old plane's coordinates to the new one's.
    OdGeMatrix3d matrix;
    /// Of lengths in the plane; their mean, if they differ.
    double scale = 1;
    double thicknessScale = 1;
    bool isMirrored = false;
    /// Circles stay circles.
    bool isConformal = true;

    bool isDegenerate() const { return !(scale > 0); }
    OdGePoint2d map(const OdGePoint2d& point, double elevation) const
    {
        return (matrix * point.atHeight(elevation)).convert2d();
    }
    OdGeVector2d map(const OdGeVector2d& v) const { return (matrix * OdGeVector3d{v.x, v.y, 0}).convert2d(); }
    double mapAngle(double angle) const { return map(OdGeVector2d::fromAngle(angle)).angle(); }
    double mapElevation(double elevation) const { return (matrix * OdGePoint3d{0, 0, elevation}).z; }
};
