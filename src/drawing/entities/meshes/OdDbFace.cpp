/*
 * Stores a face of three or four corners with a mask of hidden edges, and files, draws, moves and
 * snaps to it. Edge i runs from corner i to the next, and equal third and fourth corners mean a
 * triangle. Drawing and snapping both have to allow for the edge without length that this leaves.
 */
#include "drawing/entities/meshes/OdDbFace.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/meshes/MeshFaces.h"

ODRX_DEFINE(OdDbFace, OdDbEntity, {.name = "AcDbFace", .dxfName = "3DFACE", .dwgType = 28})

void OdDbFace::setEdgeVisibleAt(int corner, bool isVisible)
{
    // A set bit means hidden. Hiding edge 2 in a mask of 1 gives 1 | 4 = 5, and showing it again
    // gives 1.
    const int bit = 1 << corner;
    change(m_hiddenEdges, std::uint16_t(isVisible ? m_hiddenEdges & ~bit : m_hiddenEdges | bit));
}

void OdDbFace::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    if (file.before(OdDb::kR2000))
        return file(m_corners[0], m_corners[1], m_corners[2], m_corners[3], m_hiddenEdges);
    // When writing, these flags say what the record leaves out. When reading, the filer replaces
    // them, so the tests below follow the record.
    bool showsAllEdges = m_hiddenEdges == 0;
    bool startsOnGround = m_corners[0].z == 0;
    file(showsAllEdges, startsOnGround);
    file.rawDouble(m_corners[0].x);
    file.rawDouble(m_corners[0].y);
    if (!startsOnGround)
        file.rawDouble(m_corners[0].z);
    for (size_t i = 1; i < m_corners.size(); ++i) {
        // Each coordinate defaults to that of the corner before, so the corners must be filed in
        // order: on reading, the previous one has to be known already.
        file.defaultDouble(m_corners[i].x, m_corners[i - 1].x);
        file.defaultDouble(m_corners[i].y, m_corners[i - 1].y);
        file.defaultDouble(m_corners[i].z, m_corners[i - 1].z);
    }
    if (!showsAllEdges)
        file(m_hiddenEdges);
}

void OdDbFace::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbFace");
    fileCornersDxf(file, m_corners);
    file.optional(70, m_hiddenEdges);
}

bool OdDbFace::subWorldDraw(OdGiWorldDraw& sink) const
{
    constexpr std::int32_t kQuadrilateral[] = {4, 0, 1, 2, 3};
    constexpr std::int32_t kTriangle[] = {3, 0, 1, 2};
    const std::array<std::uint8_t, 4> edges{isEdgeVisibleAt(0), isEdgeVisibleAt(1), isEdgeVisibleAt(2),
                                            isEdgeVisibleAt(3)};
    // Edge 2 joins two equal corners here, so the triangle's third side, from the third corner
    // back to the first, takes the flag of edge 3.
    if (m_corners[2] == m_corners[3])
        sink.shell({.vertices = m_corners, .faces = kTriangle, .edgeVisibility = {{edges[0], edges[1], edges[3]}}});
    else
        sink.shell({.vertices = m_corners, .faces = kQuadrilateral, .edgeVisibility = edges});
    return true;
}

OdResult OdDbFace::subTransformBy(const OdGeMatrix3d& matrix)
{
    for (OdGePoint3d& corner : m_corners)
        corner = matrix * corner;
    return eOk;
}

void OdDbFace::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    // Moving just one of two equal corners turns a triangle into a quadrilateral.
    for (const int index : indexes)
        m_corners[index] += offset;
}

void OdDbFace::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    addOutlineSnapPoints(mode, m_corners, points);
}
