// A mesh whose vertices and faces are entities of their own. Each face has its own colour and layer.
#pragma once

#include "drawing/entities/polylines/VertexOwner.h"

class OdDbPolyFaceMesh : public VertexOwner<OdDbEntity> {
    ODRX_DECLARE(OdDbPolyFaceMesh)

    /// The most that a DWG file can number.
    static constexpr int kMaxVertices = 32767;

    /// They take the mesh's properties. Files expect every vertex before the first face.
    void appendVertex(const OdGePoint3d& position) { appendVertexAt<OdDbPolyFaceMeshVertex>(position); }
    OdSmartPtr<OdDbFaceRecord> appendFace(const OdDbFaceRecord::Corners& corners);
    std::vector<OdSmartPtr<const OdDbFaceRecord>> faceRecords() const { return m_vertices.all<OdDbFaceRecord>(); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    /// Of vertices and of faces, for writing.
    std::pair<std::uint16_t, std::uint16_t> counts(bool isWanted) const;
};
