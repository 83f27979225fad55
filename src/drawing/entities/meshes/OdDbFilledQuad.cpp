/*
 * Keeps four corners as 2D points in the plane of the normal, with one shared elevation, and
 * converts to world coordinates on demand. Drawing and snapping go through outline(), which undoes
 * the zigzag order; grips use corners() in stored order. Both filers and the transform work on the
 * plane form directly, so normal, elevation and corners have to stay in step.
 */
#include "drawing/entities/meshes/OdDbFilledQuad.h"

#include "drawing/entities/curves/CurveDrawing.h"
#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/entities/meshes/MeshFaces.h"

ODRX_DEFINE(OdDbSolid, OdDbEntity, {.name = "AcDbSolid", .dxfName = "SOLID", .dwgType = 31})
ODRX_DEFINE(OdDbTrace, OdDbEntity, {.name = "AcDbTrace", .dxfName = "TRACE", .dwgType = 32})

OdDbFilledQuad::Corners OdDbFilledQuad::corners() const
{
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
    Corners corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = toWorld * m_corners[i].atHeight(m_elevation);
    return corners;
}

void OdDbFilledQuad::setCorners(const Corners& corners)
{
    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(m_normal);
    change(m_elevation, (toPlane * corners.front()).z);
    for (size_t i = 0; i < corners.size(); ++i)
        m_corners[i] = (toPlane * corners[i]).convert2d();
}

OdGePoint3dArray OdDbFilledQuad::outline() const
{
    const Corners at = corners();
    // Corners (0,0), (1,0), (0,1), (1,1) would cross over if joined as stored; taking 3 before 2
    // walks round the square. Equal last corners give a triangle of three points.
    return at[2] == at[3] ? OdGePoint3dArray{at[0], at[1], at[2]} : OdGePoint3dArray{at[0], at[1], at[3], at[2]};
}

void OdDbFilledQuad::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file.thickness(m_thickness);
    file(m_elevation);
    for (OdGePoint2d& corner : m_corners)
        file.rawPoint(corner);
    file.extrusion(m_normal);
}

void OdDbFilledQuad::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbTrace");
    // The same steps serve both directions: writing gets back the values it put in, while reading
    // takes the elevation from the first corner and drops the other heights.
    Corners inPlane;
    std::ranges::transform(m_corners, inPlane.begin(), [this](const auto& at) { return at.atHeight(m_elevation); });
    fileCornersDxf(file, inPlane);
    std::ranges::transform(inPlane, m_corners.begin(), &OdGePoint3d::convert2d);
    m_elevation = inPlane.front().z;
    file.optional(39, m_thickness);
    file.extrusion(m_normal);
}

bool OdDbFilledQuad::subWorldDraw(OdGiWorldDraw& sink) const
{
    drawSlab(sink, outline(), m_normal * m_thickness);
    return true;
}

OdResult OdDbFilledQuad::subTransformBy(const OdGeMatrix3d& matrix)
{
    const PlaneMapping plane(matrix, m_normal);
    if (plane.isDegenerate())
        return eDegenerateGeometry;
    // The corners are mapped with the old elevation, so this has to come before m_elevation is
    // replaced.
    for (OdGePoint2d& corner : m_corners)
        corner = plane.map(corner, m_elevation);
    m_elevation = plane.mapElevation(m_elevation);
    m_thickness *= plane.thicknessScale;
    m_normal = plane.normal;
    return eOk;
}

OdGePoint3dArray OdDbFilledQuad::subGetGripPoints() const
{
    const Corners at = corners();
    return {at.begin(), at.end()};
}

void OdDbFilledQuad::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    // The part of the offset along the normal is dropped, so a dragged corner stays in the plane.
    for (const int index : indexes)
        m_corners[index] += (OdGeMatrix3d::worldToPlane(m_normal) * offset).convert2d();
}

void OdDbFilledQuad::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    addOutlineSnapPoints(mode, outline(), points);
}
