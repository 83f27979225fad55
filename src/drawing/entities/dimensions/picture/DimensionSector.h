// The angle that an angular or arc-length dimension spans, in the dimension's plane.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <array>

class DimensionDrafter;

struct DimensionSector {
    /// What is measured along one side lies between these distances from the centre.
    struct Side {
        double angle = 0;
        double nearEnd = 0;
        double farEnd = 0;
    };

    /// Of the two ways round from one side to the other, the one that passes `arcPoint`.
    DimensionSector(const OdGePoint2d& centre, const Side& first, const Side& second, const OdGePoint2d& arcPoint);

    /// The middle of the arc, once it has followed a text that was dragged by `offset` to `text`.
    OdGePoint2d arcPointAfter(const OdGePoint2d& text, const OdGeVector2d& offset) const;
    void draft(DimensionDrafter& drafter) const;

    OdGePoint2d centre;
    std::array<Side, 2> sides;
    double radius;
    /// Counter-clockwise.
    double startAngle;
    double sweep;
};
