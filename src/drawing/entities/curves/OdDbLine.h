// A straight segment, in world coordinates.
#pragma once

#include "drawing/entities/curves/OdDbCurve.h"

// The inherited measures come from geometry(), so length and area take no account of the
// thickness.
class OdDbLine : public OdDbCurve {
    ODRX_DECLARE(OdDbLine)

    OdGePoint3d startPoint() const { return m_start; }
    OdGePoint3d endPoint() const { return m_end; }
    OdGeVector3d normal() const { return m_normal; }
    double thickness() const { return m_thickness; }
    void setStartPoint(const OdGePoint3d& point) { change(m_start, point); }
    void setEndPoint(const OdGePoint3d& point) { change(m_end, point); }
    // Kept at unit length, because drawing multiplies it by the thickness to get the wall's
    // offset.
    void setNormal(const OdGeVector3d& normal) { change(m_normal, normal.normal()); }
    void setThickness(double thickness) { change(m_thickness, thickness); }
    OdGeCurve3d geometry() const override;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    // The parameter is the distance from the start: a line from (0, 0, 0) to (3, 4, 0) runs from 0
    // to 5. Equal ends give an empty range, which geometryParam() handles.
    OdGeInterval paramRange() const override { return {0, m_start.distanceTo(m_end)}; }
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    OdGePoint3d m_start;
    OdGePoint3d m_end;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    // Measured along the normal. At zero a bare line is drawn, at other values a wall.
    double m_thickness = 0;
};
