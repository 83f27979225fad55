// One piece of an OdGeCurve3d, whatever its kind, with a parameter from 0 to 1. The numerical methods work on this.
#pragma once

#include "drawing/geometry/curves/OdGeCurve3d.h"

#include <functional>

class CurvePiece {
public:
    explicit CurvePiece(const OdGeCurve3d::Piece& piece);

    const OdGeLineSeg3d* asLine() const { return std::get_if<OdGeLineSeg3d>(&m_piece); }
    OdGePoint3d point(double param) const;
    OdGeVector3d derivative(double param) const;
    OdGeExtents3d extents() const;

    /// Parameters from 0 to 1 between which the piece is smooth and turns little.
    std::vector<double> gentleSteps() const;
    /// The integral of a smooth function of the parameter, from 0 to `end`.
    double integrate(const std::function<double(double)>& function, double end) const;
    /// The parameters at which a smooth function changes sign.
    std::vector<double> roots(const std::function<double(double)>& function) const;

    double lengthTo(double param) const;
    double paramAtLength(double length) const;
    std::vector<double> perpendicularParams(const OdGePoint3d& from) const;
    /// The parameters here at which the two pieces come within `tolerance` of each other.
    std::vector<double> meetings(const CurvePiece& other, double tolerance) const;

private:
    bool hasEvenSpeed() const;

    const OdGeCurve3d::Piece& m_piece;
    double m_start;
    double m_end;
};
