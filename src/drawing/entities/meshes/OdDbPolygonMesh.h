// A grid of M rows of N vertices, which may be closed in either direction. A smoothed one also holds a finer grid,
// which is what it shows.
#pragma once

#include "drawing/entities/polylines/VertexOwner.h"

class OdDbPolygonMesh : public VertexOwner<OdDbEntity> {
    ODRX_DECLARE(OdDbPolygonMesh)

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    /// A face list over `vertexPositions`; empty when vertices are missing.
    std::vector<std::int32_t> faces(size_t vertexCount) const;
    void smoothAgain();

    std::uint16_t m_flags = OdDb::kPolyMesh;
    /// An OdDb::PolySplineType, or 8 for a Bezier surface.
    std::int16_t m_surfaceType = 0;
    std::uint16_t m_mSize = 0;
    std::uint16_t m_nSize = 0;
    std::uint16_t m_mDensity = 0;
    std::uint16_t m_nDensity = 0;
};
