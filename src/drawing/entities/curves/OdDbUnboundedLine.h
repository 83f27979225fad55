// The two lines without end: a ray, which leaves its base point, and a construction line, which passes through it.
#pragma once

#include "drawing/entities/curves/OdDbCurve.h"

// Holds all the data and behaviour of both lines; a subclass adds only its class declaration and
// its answer to runsBothWays().
class OdDbUnboundedLine : public OdDbCurve {
public:
    OdGePoint3d basePoint() const { return m_basePoint; }
    OdGeVector3d unitDir() const { return m_direction; }
    void setBasePoint(const OdGePoint3d& point) { change(m_basePoint, point); }
    /// Throws eDegenerateGeometry for a zero vector.
    void setUnitDir(const OdGeVector3d& direction);

    /// Empty.
    OdGeCurve3d geometry() const override;
    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    virtual bool runsBothWays() const = 0;
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    // The second grip sits one direction vector away from the base point, so the offset of its
    // drag can be added straight to m_direction.
    OdGePoint3dArray subGetGripPoints() const override { return {m_basePoint, m_basePoint + m_direction}; }
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    OdGePoint3d m_basePoint;
    // The setter, transforms and grip moves keep this at unit length. It starts as the X axis, so
    // that a new line has a direction before anyone sets one.
    OdGeVector3d m_direction = OdGeVector3d::kXAxis;
};

class OdDbRay : public OdDbUnboundedLine {
    ODRX_DECLARE(OdDbRay)

protected:
    bool runsBothWays() const override { return false; }
};

class OdDbXline : public OdDbUnboundedLine {
    ODRX_DECLARE(OdDbXline)

protected:
    bool runsBothWays() const override { return true; }
};
