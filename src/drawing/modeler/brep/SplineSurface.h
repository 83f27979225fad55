// A B-spline surface, rational when it has weights: the exact shape of a free-form face, or the spline that stands
// for a surface defined otherwise (a blend, a sweep). Only a surface that `isValid()` may be evaluated.
#pragma once

#include "drawing/geometry/OdGeMatrix3d.h"
#include "drawing/geometry/OdGePoint.h"

#include <array>
#include <vector>

struct SplineSurface {
    enum Direction { kU, kV };

    struct Evaluation {
        OdGePoint3d point;
        /// Along U and along V.
        std::array<OdGeVector3d, 2> derivatives;
    };

    /// For each direction: its degree, its knots (degree + 1 more than the control points along it), and whether the
    /// surface closes on itself across it.
    std::array<int, 2> degrees{3, 3};
    std::array<std::vector<double>, 2> knots;
    std::array<bool, 2> isClosed{};
    /// Row after row: the points of one row run along U, and one row follows another along V.
    OdGePoint3dArray controlPoints;
    /// None, or one for each control point.
    std::vector<double> weights;

    size_t count(Direction direction) const { return knots[direction].size() - degrees[direction] - 1; }
    bool isValid() const;
    double startParam(Direction direction) const { return knots[direction][degrees[direction]]; }
    double endParam(Direction direction) const { return knots[direction][count(direction)]; }

    Evaluation evaluate(double u, double v) const;
    /// Seen from this side the surface's parameters run counter-clockwise, U before V. Zero where it is degenerate.
    OdGeVector3d normalAt(double u, double v) const;
    /// The parameters of the point of the surface closest to `point`, within its bounds.
    OdGePoint2d paramsOf(const OdGePoint3d& point) const;

    /// How many chords cut the surface along that direction so that they keep close to it: the turning of its
    /// control net along it, one chord to each 48th of a turn, and one to each span at least.
    int chordsAlong(Direction direction) const;

    SplineSurface transformedBy(const OdGeMatrix3d& matrix) const;
};
