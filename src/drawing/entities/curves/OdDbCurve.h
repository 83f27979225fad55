// An entity that is one curve. A class gives its shape as an OdGeCurve3d, and from that come its measures and, unless
// it says otherwise, its picture and its snap points. Queries answer nothing off the curve, and for unbounded lines.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "drawing/geometry/OdGeInterval.h"

#include <optional>

class OdGeCurve3d;

class OdDbCurve : public OdDbEntity {
    ODRX_DECLARE(OdDbCurve)

    /// In world coordinates. For many queries on one curve, keep this and ask it.
    virtual OdGeCurve3d geometry() const = 0;
    virtual bool isClosed() const;

    /// The parameter is the distance along a line, the angle on an arc or ellipse, the knot value on a spline, and
    /// the vertex index on a polyline.
    double getStartParam() const { return paramRange().lower; }
    double getEndParam() const { return paramRange().upper; }
    std::optional<OdGePoint3d> getStartPoint() const { return getPointAtParam(getStartParam()); }
    std::optional<OdGePoint3d> getEndPoint() const { return getPointAtParam(getEndParam()); }
    std::optional<OdGePoint3d> getPointAtParam(double param) const;
    std::optional<double> getDistAtParam(double param) const;
    std::optional<double> getParamAtDist(double distance) const;
    std::optional<OdGePoint3d> getPointAtDist(double distance) const;
    /// The unit tangent.
    std::optional<OdGeVector3d> getDirectionAtDist(double distance) const;
    std::optional<OdGePoint3d> getClosestPointTo(const OdGePoint3d& point) const;
    double length() const;
    /// An open curve is closed by a straight line.
    double getArea() const;

    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    /// By default one unit for each piece of the geometry.
    virtual OdGeInterval paramRange() const;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    std::optional<double> geometryParam(const OdGeCurve3d& curve, double param) const;
};
