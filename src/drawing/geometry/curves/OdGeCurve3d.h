// Any curve of a drawing: a chain of straight segments, elliptic arcs and splines. Lengths, areas, nearest points and
// intersections are worked out here once for all of them. The parameter runs from i to i + 1 along the i-th piece.
// Queries for a point need a curve that is not empty.
#pragma once

#include "drawing/geometry/curves/OdGeEllipArc3d.h"
#include "drawing/geometry/curves/OdGeLineSeg3d.h"
#include "drawing/geometry/curves/OdGeNurbCurve3d.h"

#include <variant>

class OdGeCurve3d {
public:
    using Piece = std::variant<OdGeLineSeg3d, OdGeEllipArc3d, OdGeNurbCurve3d>;

    OdGeCurve3d() = default;
    explicit OdGeCurve3d(Piece piece) { append(std::move(piece)); }
    static OdGeCurve3d polyline(std::span<const OdGePoint3d> points, bool closed = false);

    /// A spline that is not valid is left out.
    void append(Piece piece);
    /// Appends another curve by whichever of its ends is nearer, with a straight line across any gap.
    void join(const OdGeCurve3d& other);
    const std::vector<Piece>& pieces() const { return m_pieces; }
    bool isEmpty() const { return m_pieces.empty(); }

    double endParam() const { return double(m_pieces.size()); }
    OdGePoint3d evalPoint(double param) const;
    OdGeVector3d evalDerivative(double param) const;
    OdGePoint3d startPoint() const { return evalPoint(0); }
    OdGePoint3d endPoint() const { return evalPoint(endParam()); }
    bool isClosed() const;

    double length() const { return distAtParam(endParam()); }
    double distAtParam(double param) const;
    /// Nothing beyond either end.
    std::optional<double> paramAtDist(double distance) const;
    /// The area that a flat curve encloses, closed by a straight line if need be, along its counter-clockwise normal.
    OdGeVector3d areaVector() const;
    OdGeExtents3d extents() const;

    double closestParamTo(const OdGePoint3d& point) const;
    OdGePoint3d closestPointTo(const OdGePoint3d& point) const { return evalPoint(closestParamTo(point)); }
    /// The points where a line from `point` meets the curve at a right angle.
    OdGePoint3dArray perpendicularPointsFrom(const OdGePoint3d& point) const;
    /// The points where a line from `point` touches a curved piece, seen along `direction`.
    OdGePoint3dArray tangentPointsFrom(const OdGePoint3d& point, const OdGeVector3d& direction) const;
    /// Where the two curves meet in space. Overlapping stretches give no points.
    OdGePoint3dArray intersectWith(const OdGeCurve3d& other) const;
    /// The points of this curve that seem to lie on the other, seen along `direction`.
    OdGePoint3dArray apparentIntersections(const OdGeCurve3d& other, const OdGeVector3d& direction) const;

    OdGeCurve3d reversed() const;
    OdGeCurve3d transformedBy(const OdGeMatrix3d& matrix) const;
    /// Flattened along `direction` on to the plane through the origin that is square to it; same parameters.
    OdGeCurve3d projectedAlong(const OdGeVector3d& direction) const;
    /// Points from the start to the end whose chords keep within `deviation`.
    OdGePoint3dArray samplePoints(double deviation) const;

private:
    /// The parameters on this curve of its meetings with the other.
    std::vector<double> intersectionParams(const OdGeCurve3d& other) const;

    std::vector<Piece> m_pieces;
};
