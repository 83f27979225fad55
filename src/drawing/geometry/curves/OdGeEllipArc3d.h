// An arc of an ellipse, or of a circle: centre + majorAxis * cos(t) + minorAxis * sin(t), for t from startAngle up to
// endAngle. The two axes need be neither perpendicular nor ordered, so any affine transform of an arc is an arc with
// the same parameters. `principal()` gives the form that drawings store.
#pragma once

#include "drawing/geometry/OdGeExtents.h"

/// How many equal chords keep within `deviation` of a circular arc. At least one to each eighth of a turn.
int arcChordCount(double radius, double sweep, double deviation);

/// The counter-clockwise turn from one angle to another: more than 0, and a full turn when they are the same.
double sweepBetween(double startAngle, double endAngle);

struct OdGeEllipArc3d {
    OdGePoint3d center;
    OdGeVector3d majorAxis = OdGeVector3d::kXAxis;
    OdGeVector3d minorAxis = OdGeVector3d::kYAxis;
    double startAngle = 0;
    /// Not less than startAngle.
    double endAngle = kTwoPi;

    double startParam() const { return startAngle; }
    double endParam() const { return endAngle; }
    double sweep() const { return endAngle - startAngle; }
    bool isClosed() const;
    bool isCircular() const;
    /// The arc runs counter-clockwise about it.
    OdGeVector3d normal() const { return majorAxis.crossProduct(minorAxis).normal(); }

    OdGePoint3d evalPoint(double t) const { return center + majorAxis * std::cos(t) + minorAxis * std::sin(t); }
    OdGeVector3d evalDerivative(double t) const { return minorAxis * std::cos(t) - majorAxis * std::sin(t); }
    OdGePoint3d startPoint() const { return evalPoint(startAngle); }
    OdGePoint3d endPoint() const { return evalPoint(endAngle); }
    /// The parameter in the direction of `point`, within the turn that begins at startAngle.
    double paramOf(const OdGePoint3d& point) const;
    /// Whether the arc passes that angle, in any turn.
    bool covers(double angle) const;

    OdGeExtents3d extents() const;
    OdGeEllipArc3d transformedBy(const OdGeMatrix3d& matrix) const;
    OdGeEllipArc3d reversed() const { return {center, majorAxis, -minorAxis, -endAngle, -startAngle}; }
    /// The same arc with perpendicular axes, the longer one first.
    OdGeEllipArc3d principal() const;

    int chordCount(double deviation) const;
    /// Appends points from the start to the end, both included, whose chords keep within `deviation` of the arc.
    void appendSamplePoints(double deviation, OdGePoint3dArray& points) const;
};
