// A circular arc, counter-clockwise about its normal. Its angles are in radians, from the X axis of its plane.
#pragma once

#include "drawing/entities/curves/OdDbCircularCurve.h"

class OdDbArc : public OdDbCircularCurve {
    ODRX_DECLARE(OdDbArc)

    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }
    void setStartAngle(double angle) { change(m_startAngle, angle); }
    void setEndAngle(double angle) { change(m_endAngle, angle); }
    OdGeCircArc3d circArc() const override;
    void setCircArc(const OdGeCircArc3d& arc) override;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    void transformAngles(const PlaneMapping& plane) override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;

private:
    double m_startAngle = 0;
    double m_endAngle = 0;
};
