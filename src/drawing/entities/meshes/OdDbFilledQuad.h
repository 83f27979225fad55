// The two filled four-cornered figures, which differ only by name: the 2D solid and the trace. Their corners go in a
// zigzag, so the outline is 0, 1, 3, 2. A triangle repeats its last corner.
#pragma once

#include "drawing/database/OdDbEntity.h"

#include <array>

class OdDbFilledQuad : public OdDbEntity {
public:
    using Corners = std::array<OdGePoint3d, 4>;

    /// In world coordinates.
    Corners corners() const;
    /// They are put into the plane through the first one, so set the normal before.
    void setCorners(const Corners& corners);
    OdGeVector3d normal() const { return m_normal; }
    double thickness() const { return m_thickness; }
    void setNormal(const OdGeVector3d& normal) { change(m_normal, normal.normal()); }
    void setThickness(double thickness) { change(m_thickness, thickness); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    OdGePoint3dArray outline() const;

    std::array<OdGePoint2d, 4> m_corners;
    double m_elevation = 0;
    double m_thickness = 0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};

class OdDbSolid : public OdDbFilledQuad {
    ODRX_DECLARE(OdDbSolid)
};

class OdDbTrace : public OdDbFilledQuad {
    ODRX_DECLARE(OdDbTrace)
};
