// One edge of a hatch boundary, in the hatch's plane and in the form that files give it.
#pragma once

#include "drawing/geometry/curves/OdGeCurve3d.h"

class OdDbDwgFiler;
class OdDbDxfFiler;

class HatchEdge {
public:
    HatchEdge() = default;
    /// Heights are dropped.
    explicit HatchEdge(const OdGeCurve3d::Piece& piece);

    OdGeCurve3d::Piece piece() const;
    /// The matrix keeps to the plane.
    void transformBy(const OdGeMatrix3d& matrix);
    void fileDwg(OdDbDwgFiler& file);
    void fileDxf(OdDbDxfFiler& file);

private:
    // An edge that runs clockwise holds its two angles negated.
    struct Line {
        OdGePoint2d start;
        OdGePoint2d end;
    };
    struct Arc {
        OdGePoint2d center;
        double radius = 0;
        double startAngle = 0;
        double endAngle = 0;
        bool isCounterClockwise = true;
    };
    struct Ellipse {
        OdGePoint2d center;
        OdGeVector2d majorAxis;
        double ratio = 1;
        double startParam = 0;
        double endParam = 0;
        bool isCounterClockwise = true;
    };
    struct Spline {
        OdGeNurbCurve3d nurbs;
        bool isPeriodic = false;
        OdGePoint2dArray fitPoints;
        OdGeVector2d startTangent;
        OdGeVector2d endTangent;
    };

    void setArc(const OdGeEllipArc3d& arc);
    /// Files number the kinds from 1, in the order of the variant.
    void setKind(int kind);
    static void fileSplineDwg(OdDbDwgFiler& file, Spline& spline);
    static void fileSplineDxf(OdDbDxfFiler& file, Spline& spline);

    std::variant<Line, Arc, Ellipse, Spline> m_shape;
};
