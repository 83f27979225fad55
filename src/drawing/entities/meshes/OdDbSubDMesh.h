// A mesh held in plain arrays, so that a terrain can have millions of faces. It is shown smoothed by as many rounds of
// subdivision as its level says, and may have a colour for each vertex.
#pragma once

#include "drawing/database/OdDbEntity.h"

#include <array>

struct OdGiShell;
struct SubdivisionMesh;

class OdDbSubDMesh : public OdDbEntity {
    ODRX_DECLARE(OdDbSubDMesh)

    static constexpr int kMaxLevel = 4;

    /// `faces` gives, for each face, the number of its corners and then their indexes. Drops the colours.
    /// Refuses an empty mesh with eDegenerateGeometry and a wrong list or level with eInvalidInput.
    OdResult setSubDMesh(OdGePoint3dArray vertices, std::vector<std::int32_t> faces, int level = 0);
    /// Those of level 0.
    const OdGePoint3dArray& getVertices() const { return m_vertices; }
    const std::vector<std::int32_t>& getFaceArray() const { return m_faces; }
    int numOfFaces() const;

    /// Empty when none were set.
    const std::vector<OdCmEntityColor>& getVertexColorArray() const { return m_vertexColors; }
    /// Refused unless there is one for each vertex.
    OdResult setVertexColorArray(std::vector<OdCmEntityColor> colors);

    int subdLevel() const { return m_level; }
    /// Refused at the highest level, and for an empty mesh.
    OdResult subdDivideUp();
    /// Makes the smoothed mesh the new level 0.
    void subdRefine();

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;
    void afterLoad() override;
    void afterModify() override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    /// Properties of single faces and edges, kept in the form in which they were read.
    struct Overrides {
        std::int32_t count = 0;
        OdDbRawRecord dwg;
        OdResBufList dxf;
    };

    SubdivisionMesh subdivided(int levels) const;
    void withShownShell(const std::function<void(const OdGiShell&)>& use) const;
    bool hasVertexGrips() const;

    std::int16_t m_version = 2;
    bool m_blendsCreases = false;
    std::int32_t m_level = 0;
    OdGePoint3dArray m_vertices;
    std::vector<std::int32_t> m_faces;
    /// Files need list only the edges that have a crease.
    std::vector<std::array<std::int32_t, 2>> m_edges;
    std::vector<double> m_creases;
    std::vector<OdCmEntityColor> m_vertexColors;
    Overrides m_overrides;
};
