// A B-spline, rational when it has weights. Only a curve that `isValid()` may be evaluated.
#pragma once

#include "drawing/geometry/OdGeExtents.h"

#include <span>

struct OdGeNurbCurve3d {
    static constexpr int kMaxDegree = 25;

    /// How the parameter grows from one fit point to the next. The values are those of drawing files.
    enum KnotSpacing { kChord = 0, kSqrtChord = 1, kUniform = 2 };

    int degree = 3;
    /// degree + 1 more than the control points, ascending.
    std::vector<double> knots;
    OdGePoint3dArray controlPoints;
    /// None, or one for each control point.
    std::vector<double> weights;

    /// The cubic through the points. An end whose tangent is zero has no curvature there; when both are zero and the
    /// last point is the first, the curve closes smoothly. Not valid with fewer than two distinct points.
    static OdGeNurbCurve3d throughPoints(std::span<const OdGePoint3d> points, const OdGeVector3d& startTangent = {},
                                         const OdGeVector3d& endTangent = {}, KnotSpacing spacing = kChord);
    /// The curve that a control frame pulls, with one unit of parameter to each span. An open one touches both ends
    /// of the frame. The degree drops when there are too few points for it.
    static OdGeNurbCurve3d uniform(std::span<const OdGePoint3d> frame, int degree, bool closed);

    bool isValid() const;
    double startParam() const { return knots[degree]; }
    double endParam() const { return knots[controlPoints.size()]; }
    /// The distinct knots from the start to the end: the curve is smooth between two of them.
    std::vector<double> spanParams() const;
    OdGePoint3d evalPoint(double param) const;
    OdGeVector3d evalDerivative(double param) const;

    OdGeExtents3d extents() const;
    OdGeNurbCurve3d transformedBy(const OdGeMatrix3d& matrix) const;
    OdGeNurbCurve3d reversed() const;
    /// Appends points from the start to the end, both included, whose chords keep within `deviation` of the curve.
    void appendSamplePoints(double deviation, OdGePoint3dArray& points) const;
};
