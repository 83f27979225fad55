// What three-point angular and arc-length dimensions share: a centre, a point on each side, and one on the arc,
// which says which way round the angle goes.
#pragma once

#include "drawing/entities/dimensions/OdDbDimension.h"

struct DimensionSector;

class OdDbSectorDimension : public OdDbDimension {
public:
    OdGePoint3d xLine1Point() const { return m_xLine1Point; }
    OdGePoint3d xLine2Point() const { return m_xLine2Point; }
    OdGePoint3d centerPoint() const { return m_centerPoint; }
    OdGePoint3d arcPoint() const { return m_definitionPoint; }
    void setXLine1Point(const OdGePoint3d& point) { redefine(m_xLine1Point, point); }
    void setXLine2Point(const OdGePoint3d& point) { redefine(m_xLine2Point, point); }
    void setCenterPoint(const OdGePoint3d& point) { redefine(m_centerPoint, point); }
    void setArcPoint(const OdGePoint3d& point) { redefine(m_definitionPoint, point); }

    void fileDwg(OdDbDwgFiler& file) override;

protected:
    DimensionSector sector() const;
    void fileDxfPoints(OdDbDxfFiler& file);

    int dxfFlags() const override { return kThreePointAngular; }
    std::vector<OdGePoint3d*> definingPoints() override
    {
        return {&m_definitionPoint, &m_xLine1Point, &m_xLine2Point, &m_centerPoint};
    }
    void draft(DimensionDrafter& drafter) const override;
    void followText(const OdGeVector3d& offset) override;

private:
    OdGePoint3d m_xLine1Point;
    OdGePoint3d m_xLine2Point;
    OdGePoint3d m_centerPoint;
};
