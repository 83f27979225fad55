// The angle between two lines: of the four, the one in which the arc point lies.
#pragma once

#include "drawing/entities/dimensions/OdDbDimension.h"

struct DimensionSector;

// The first line runs from m_xLine1Start to m_xLine1End, the second from m_xLine2Start to the
// inherited m_definitionPoint. All points are in world coordinates, and this class keeps no angle,
// since sector() derives it on each call.
class OdDb2LineAngularDimension : public OdDbDimension {
    ODRX_DECLARE(OdDb2LineAngularDimension)

    OdGePoint3d xLine1Start() const { return m_xLine1Start; }
    OdGePoint3d xLine1End() const { return m_xLine1End; }
    OdGePoint3d xLine2Start() const { return m_xLine2Start; }
    OdGePoint3d xLine2End() const { return m_definitionPoint; }
    OdGePoint3d arcPoint() const { return m_arcPoint; }
    // The setters go through redefine(), which also marks the block stale; a plain assignment
    // would leave the old picture on show.
    void setXLine1Start(const OdGePoint3d& point) { redefine(m_xLine1Start, point); }
    void setXLine1End(const OdGePoint3d& point) { redefine(m_xLine1End, point); }
    void setXLine2Start(const OdGePoint3d& point) { redefine(m_xLine2Start, point); }
    void setXLine2End(const OdGePoint3d& point) { redefine(m_definitionPoint, point); }
    void setArcPoint(const OdGePoint3d& point) { redefine(m_arcPoint, point); }

    double measurement() const override;
    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    int dxfFlags() const override { return kTwoLineAngular; }
    MeasureKind measureKind() const override { return MeasureKind::Angle; }
    std::vector<OdGePoint3d*> definingPoints() override
    {
        // This order sets the grip indexes: 0 is the end of the second line, 4 the arc point.
        // Transforms move exactly the points listed here.
        return {&m_definitionPoint, &m_xLine1Start, &m_xLine1End, &m_xLine2Start, &m_arcPoint};
    }
    void draft(DimensionDrafter& drafter) const override;
    void followText(const OdGeVector3d& offset) override;

private:
    DimensionSector sector() const;

    OdGePoint3d m_xLine1Start;
    OdGePoint3d m_xLine1End;
    OdGePoint3d m_xLine2Start;
    // Picks the sector to measure, by the side of each line on which it lies.
    OdGePoint3d m_arcPoint;
};
