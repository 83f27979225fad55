// A point, shown as the drawing's PDMODE and PDSIZE say.
#pragma once

#include "drawing/database/OdDbEntity.h"

class OdDbPoint : public OdDbEntity {
    ODRX_DECLARE(OdDbPoint)

    OdGePoint3d position() const { return m_position; }
    OdGeVector3d normal() const { return m_normal; }
    double thickness() const { return m_thickness; }
    void setPosition(const OdGePoint3d& position) { change(m_position, position); }
    void setNormal(const OdGeVector3d& normal) { change(m_normal, normal.normal()); }
    void setThickness(double thickness) { change(m_thickness, thickness); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;
    void subViewportDraw(OdGiWorldDraw& sink, const OdGiViewport& viewport) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override { return {m_position}; }
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    /// PDMODE, except on the layer of dimensions' points, which are always dots.
    int displayMode(const OdDbDatabase* database) const;
    void drawSymbol(OdGiWorldDraw& sink, int mode, double size) const;

    OdGePoint3d m_position;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    double m_thickness = 0;
    /// From the symbol's X axis to that of the plane.
    double m_ecsRotation = 0;
};
