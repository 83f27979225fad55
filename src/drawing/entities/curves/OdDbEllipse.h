// An ellipse or an arc of one, in world coordinates. It runs counter-clockwise about its normal.
#pragma once

#include "drawing/entities/curves/OdDbCurve.h"

// A declaration is enough for a return type and a reference; code that calls ellipArc() needs the
// full type.
struct OdGeEllipArc3d;

class OdDbEllipse : public OdDbCurve {
    ODRX_DECLARE(OdDbEllipse)

    OdGePoint3d center() const { return m_center; }
    OdGeVector3d normal() const { return m_normal; }
    OdGeVector3d majorAxis() const { return m_majorAxis; }
    double radiusRatio() const { return m_radiusRatio; }
    OdGeEllipArc3d ellipArc() const;
    /// Refuses a flat one with eDegenerateGeometry.
    OdResult setEllipArc(const OdGeEllipArc3d& arc);
    OdGeCurve3d geometry() const override;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;

protected:
    OdGeInterval paramRange() const override;
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;

private:
    OdGePoint3d m_center;
    // Reaches from the centre to the ellipse, so its length is the major radius.
    OdGeVector3d m_majorAxis = OdGeVector3d::kXAxis;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    // Minor radius over major radius. setEllipArc() stores no more than 1, and afterLoad() brings
    // larger loaded values down.
    double m_radiusRatio = 1;
    double m_startParam = 0;
    // May be less than the start or more than a turn, so take the angles from paramRange() and not
    // from the fields.
    double m_endParam = kTwoPi;
};
