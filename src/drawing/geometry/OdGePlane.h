// An unbounded plane.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <optional>

struct OdGePlane {
    OdGePoint3d origin;
    /// Of unit length.
    OdGeVector3d normal = OdGeVector3d::kZAxis;

    /// Positive on the side that the normal points to.
    double signedDistanceTo(const OdGePoint3d& point) const { return normal.dotProduct(point - origin); }
    OdGePoint3d closestPointTo(const OdGePoint3d& point) const { return point - normal * signedDistanceTo(point); }

    /// Where the line through `point` meets the plane; nothing when it runs parallel.
    std::optional<OdGePoint3d> project(const OdGePoint3d& point, const OdGeVector3d& direction) const
    {
        if (direction.isPerpendicularTo(normal))
            return std::nullopt;
        return point - direction * (signedDistanceTo(point) / direction.dotProduct(normal));
    }
};
