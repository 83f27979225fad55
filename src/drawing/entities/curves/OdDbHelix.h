// A helix: the spline that follows it, with the measures that it was made from.
#pragma once

#include "drawing/entities/curves/OdDbSpline.h"

class OdDbHelix : public OdDbSpline {
    ODRX_DECLARE(OdDbHelix)

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdDbEntityPtr subGetTransformedCopy(const OdGeMatrix3d& matrix) const override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    OdGePoint3dArray subGetGripPoints() const override { return {m_axisPoint}; }
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;

private:
    OdDbEntityPtr asSpline() const;

    std::int32_t m_majorRelease = 29;
    std::int32_t m_maintenanceRelease = 63;
    OdGePoint3d m_axisPoint;
    OdGePoint3d m_startPoint;
    OdGeVector3d m_axis = OdGeVector3d::kZAxis;
    double m_topRadius = 1;
    double m_turns = 1;
    double m_turnHeight = 1;
    bool m_isRightHanded = true;
    /// Which measure an editor keeps when another changes.
    std::uint8_t m_constraint = 1;
};
