/*
 * Draws, files, transforms and edits lines without an end, each held as a base point and a
 * direction. Both kinds share this code, and runsBothWays() tells them apart in the DXF subclass,
 * the drawing and the object snap. Edits and transforms bring the direction back to unit length
 * and refuse a zero one, while filing takes it as it stands.
 */
#include "drawing/entities/curves/OdDbUnboundedLine.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"

ODRX_DEFINE(OdDbRay, OdDbCurve, {.name = "AcDbRay", .dxfName = "RAY", .dwgType = 40, .since = OdDb::kR13})
ODRX_DEFINE(OdDbXline, OdDbCurve, {.name = "AcDbXline", .dxfName = "XLINE", .dwgType = 41, .since = OdDb::kR13})

void OdDbUnboundedLine::setUnitDir(const OdGeVector3d& direction)
{
    if (direction.isZeroLength())
        throw OdError(eDegenerateGeometry);
    change(m_direction, direction.normal());
}

OdGeCurve3d OdDbUnboundedLine::geometry() const
{
    return {};
}

void OdDbUnboundedLine::fileDwg(OdDbDwgFiler& file)
{
    OdDbCurve::fileDwg(file);
    file(m_basePoint, m_direction);
}

void OdDbUnboundedLine::fileDxf(OdDbDxfFiler& file)
{
    OdDbCurve::fileDxf(file);
    file.subclass(runsBothWays() ? "AcDbXline" : "AcDbRay");
    file(10, m_basePoint);
    file(11, m_direction);
}

bool OdDbUnboundedLine::subWorldDraw(OdGiWorldDraw& sink) const
{
    sink.ray(m_basePoint, m_direction, runsBothWays());
    return true;
}

OdResult OdDbUnboundedLine::subTransformBy(const OdGeMatrix3d& matrix)
{
    const OdGeVector3d direction = matrix * m_direction;
    // Checked before either field is written, so a transform that flattens the direction leaves
    // the line as it was.
    if (direction.isZeroLength())
        return eDegenerateGeometry;
    m_basePoint = matrix * m_basePoint;
    m_direction = direction.normal();
    return eOk;
}

void OdDbUnboundedLine::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    // Grip 0 carries the whole line and wins if both grips move. Grip 1 alone turns the line:
    // direction (1, 0, 0) dragged by (0, 1, 0) becomes about (0.71, 0.71, 0). A drag that would
    // leave no direction is ignored.
    if (std::ranges::count(indexes, 0) > 0)
        m_basePoint += offset;
    else if (!(m_direction + offset).isZeroLength())
        m_direction = (m_direction + offset).normal();
}

void OdDbUnboundedLine::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    // The base point counts as the middle of a line that runs both ways, but as the end of a ray.
    if (mode == (runsBothWays() ? OdDb::kOsModeMid : OdDb::kOsModeEnd))
        points.push_back(m_basePoint);
}
