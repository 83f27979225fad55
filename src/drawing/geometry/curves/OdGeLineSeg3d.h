// A straight segment in space. Its parameter runs from 0 at the start to 1 at the end.
#pragma once

#include "drawing/geometry/OdGeExtents.h"

#include <optional>
#include <utility>

struct OdGeLineSeg3d {
    OdGePoint3d start;
    OdGePoint3d end;

    double startParam() const { return 0; }
    double endParam() const { return 1; }
    OdGePoint3d evalPoint(double param) const { return param == 1 ? end : start + (end - start) * param; }
    OdGeVector3d evalDerivative(double /*param*/ = 0) const { return end - start; }
    double length() const { return start.distanceTo(end); }
    OdGeExtents3d extents() const;
    OdGeLineSeg3d reversed() const { return {end, start}; }
    OdGeLineSeg3d transformedBy(const OdGeMatrix3d& matrix) const { return {matrix * start, matrix * end}; }

    /// The foot of the perpendicular on the unbounded line.
    double paramOf(const OdGePoint3d& point) const;
    OdGePoint3d closestPointTo(const OdGePoint3d& point) const { return evalPoint(std::clamp(paramOf(point), 0., 1.)); }
    /// The parameters, here and on `other`, where the two unbounded lines come nearest. Nothing for parallels.
    std::optional<std::pair<double, double>> nearestParams(const OdGeLineSeg3d& other) const;
};
