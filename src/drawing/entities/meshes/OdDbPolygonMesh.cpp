/*
 * Builds a face list over a grid of vertices and uses it to draw, explode and snap. For a smoothed
 * mesh, faces() runs over the finer grid, whose size is given by the two densities. Moving a grip
 * of such a mesh changes the frame, after which smoothAgain() recomputes the finer grid by running
 * splines first along N and then along M.
 */
#include "drawing/entities/meshes/OdDbPolygonMesh.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/meshes/MeshFaces.h"
#include "drawing/geometry/curves/OdGeNurbCurve3d.h"

ODRX_DEFINE(
    OdDbPolygonMesh, OdDbEntity,
    {.name = "AcDbPolygonMesh", .dxfName = "POLYLINE", .dwgType = 30, .matchesDxf = isPolylineOfKind<OdDb::kPolyMesh>})

namespace {

/// Resamples each row along its spline, and answers the grid with rows and columns exchanged.
OdGePoint3dArray smoothRows(const OdGePoint3dArray& grid, size_t rowLength, size_t samples, int degree, bool isClosed)
{
    const size_t rows = grid.size() / rowLength;
    OdGePoint3dArray result(rows * samples);
    for (size_t row = 0; row < rows; ++row) {
        const auto spline =
            OdGeNurbCurve3d::uniform(std::span(grid).subspan(row * rowLength, rowLength), degree, isClosed);
        // On a closed spline the end is the start again, so it is left out: five samples lie at 0,
        // 1/5 to 4/5 of the range. On an open one they lie at 0, 1/4 to 1, which needs at least
        // two samples to avoid a division by zero.
        for (size_t i = 0; i < samples; ++i)
            result[i * rows + row] = spline.evalPoint(spline.endParam() * i / (isClosed ? samples : samples - 1));
    }
    return result;
}

} // namespace

void OdDbPolygonMesh::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file(m_flags, m_surfaceType, m_mSize, m_nSize, m_mDensity, m_nDensity);
    // Set again after filing, so that flags read without this bit still mark a polygon mesh.
    m_flags |= OdDb::kPolyMesh;
    m_vertices.fileDwg(file);
}

void OdDbPolygonMesh::fileDxf(OdDbDxfFiler& file)
{
    fileOpeningDxf(file, "AcDbPolygonMesh");
    file(70, m_flags);
    file(71, m_mSize);
    file(72, m_nSize);
    file.optional(73, m_mDensity);
    file.optional(74, m_nDensity);
    file.optional(75, m_surfaceType);
}

std::vector<std::int32_t> OdDbPolygonMesh::faces(size_t vertexCount) const
{
    // The finer grid counts only if its size matches the vertices at hand; otherwise the M by N
    // sizes are tried.
    const bool isSmoothed = (m_flags & OdDb::kPolySplineFit) && size_t(m_mDensity) * m_nDensity == vertexCount;
    const int rows = isSmoothed ? m_mDensity : m_mSize;
    const int columns = isSmoothed ? m_nDensity : m_nSize;
    std::vector<std::int32_t> faces;
    if (size_t(rows) * columns > vertexCount)
        return faces;
    // The remainders join a closed grid to its start. With 3 rows of 4, closed in M, the face at
    // row 2, column 0 has the corners 8, 0, 1, 9. An empty grid never gets here, as the loops then
    // do not run.
    const auto at = [&](int row, int column) { return row % rows * columns + column % columns; };
    // A closed direction has as many strips as lines of vertices, an open one has one fewer.
    for (int m = 0; m < (m_flags & OdDb::kPolyClosed ? rows : rows - 1); ++m) {
        for (int n = 0; n < (m_flags & OdDb::kPolyClosedInN ? columns : columns - 1); ++n)
            faces.insert(faces.end(), {4, at(m, n), at(m + 1, n), at(m + 1, n + 1), at(m, n + 1)});
    }
    return faces;
}

bool OdDbPolygonMesh::subWorldDraw(OdGiWorldDraw& sink) const
{
    const OdGePoint3dArray vertices = vertexPositions();
    sink.shell({vertices, faces(vertices.size())});
    return true;
}

OdResult OdDbPolygonMesh::subExplode(OdDbEntityPtrArray& parts) const
{
    const OdGePoint3dArray vertices = vertexPositions();
    explodeShell({vertices, faces(vertices.size())}, *this, parts);
    return eOk;
}

void OdDbPolygonMesh::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    VertexOwner::subMoveGripPointsAt(indexes, offset);
    if (m_flags & OdDb::kPolySplineFit)
        smoothAgain();
}

void OdDbPolygonMesh::smoothAgain()
{
    const OdGePoint3dArray frame = getGripPoints();
    auto fitted = m_vertices.allForWrite<OdDbVertex>();
    std::erase_if(fitted, [](const auto& vertex) { return !vertex->hasFlag(OdDbVertex::kSplineFit); });
    // Unless both grids are complete, the fitted vertices keep their places. The lower bound of 2
    // also protects the divisions in smoothRows.
    if (std::min({m_mSize, m_nSize, m_mDensity, m_nDensity}) < 2 || frame.size() != size_t(m_mSize) * m_nSize ||
        fitted.size() != size_t(m_mDensity) * m_nDensity)
        return;
    const int degree = m_surfaceType == OdDb::kQuadraticSpline ? 2
                       : m_surfaceType == OdDb::kCubicSpline   ? 3
                                                               : OdGeNurbCurve3d::kMaxDegree;
    // Each pass exchanges rows and columns, so two restore the order. A 4 by 3 frame with
    // densities 6 and 5 gives 5 rows of 4 points, then 6 rows of 5, which is the order of the
    // fitted vertices.
    const OdGePoint3dArray columns = smoothRows(frame, m_nSize, m_nDensity, degree, m_flags & OdDb::kPolyClosedInN);
    const OdGePoint3dArray surface = smoothRows(columns, m_mSize, m_mDensity, degree, m_flags & OdDb::kPolyClosed);
    for (size_t i = 0; i < fitted.size(); ++i)
        fitted[i]->setPosition(surface[i]);
}

void OdDbPolygonMesh::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    const OdGePoint3dArray vertices = vertexPositions();
    addShellSnapPoints(mode, {vertices, faces(vertices.size())}, points);
}
