// A face in space with four corners; a triangle repeats its last one. Each edge can be hidden.
#pragma once

#include "drawing/database/OdDbEntity.h"

#include <array>

class OdDbFace : public OdDbEntity {
    ODRX_DECLARE(OdDbFace)

    using Corners = std::array<OdGePoint3d, 4>;

    const Corners& corners() const { return m_corners; }
    void setCorners(const Corners& corners) { change(m_corners, corners); }
    /// The edge that leaves that corner.
    bool isEdgeVisibleAt(int corner) const { return !(m_hiddenEdges >> corner & 1); }
    void setEdgeVisibleAt(int corner, bool isVisible);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override { return {m_corners.begin(), m_corners.end()}; }
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    Corners m_corners;
    std::uint16_t m_hiddenEdges = 0;
};
