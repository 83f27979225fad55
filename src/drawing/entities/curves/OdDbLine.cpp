/*
 * Stores a line as two points with a thickness along a normal, and files, draws, transforms and
 * edits it from those fields. Only the two points make up its geometry; the thickness shows in the
 * picture alone.
 */
#include "drawing/entities/curves/OdDbLine.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/CurveDrawing.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"

ODRX_DEFINE(OdDbLine, OdDbCurve, {.name = "AcDbLine", .dxfName = "LINE", .dwgType = 19})

namespace {
// In the order of subGetGripPoints().
enum Grip { kStartGrip, kEndGrip, kMiddleGrip };
}

OdGeCurve3d OdDbLine::geometry() const
{
    return OdGeCurve3d(OdGeLineSeg3d{m_start, m_end});
}

void OdDbLine::fileDwg(OdDbDwgFiler& file)
{
    OdDbCurve::fileDwg(file);
    if (file.before(OdDb::kR2000)) {
        file(m_start, m_end);
    } else {
        // The end is coded with the start as its default, so the start must be filed first for the
        // reader to have it.
        const auto coordinate = [&](double& start, double& end) {
            file.rawDouble(start);
            file.defaultDouble(end, start);
        };
        // Has a meaning only when writing; on reading, the next call replaces it. A flat line
        // files no Z at all.
        bool isFlat = m_start.z == 0 && m_end.z == 0;
        file(isFlat);
        coordinate(m_start.x, m_end.x);
        coordinate(m_start.y, m_end.y);
        if (!isFlat)
            coordinate(m_start.z, m_end.z);
    }
    file.thickness(m_thickness);
    file.extrusion(m_normal);
}

void OdDbLine::fileDxf(OdDbDxfFiler& file)
{
    OdDbCurve::fileDxf(file);
    file.subclass("AcDbLine");
    file.optional(39, m_thickness);
    file(10, m_start);
    file(11, m_end);
    file.extrusion(m_normal);
}

bool OdDbLine::subWorldDraw(OdGiWorldDraw& sink) const
{
    // With thickness 3 and normal (0, 0, 1) the wall reaches from the line to its copy moved by
    // (0, 0, 3).
    if (m_thickness == 0)
        sink.line(m_start, m_end);
    else
        drawWall(sink, std::array{m_start, m_end}, m_normal * m_thickness);
    return true;
}

OdResult OdDbLine::subTransformBy(const OdGeMatrix3d& matrix)
{
    m_start = matrix * m_start;
    m_end = matrix * m_end;
    // The normal's stretch carries over to the thickness: scaling by 2 turns thickness 3 into 6. A
    // matrix that flattens the normal to nothing leaves no direction to take, so both fields keep
    // their values.
    if (const OdGeVector3d normal = matrix * m_normal; !normal.isZeroLength()) {
        m_thickness *= normal.length();
        m_normal = normal.normal();
    }
    return eOk;
}

OdGePoint3dArray OdDbLine::subGetGripPoints() const
{
    return {m_start, m_end, m_start.midpointTo(m_end)};
}

void OdDbLine::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    const auto moves = [&](Grip grip) { return std::ranges::count(indexes, grip) > 0; };
    // Joined in one condition, so a point moves once even when its own grip and the middle one are
    // both selected.
    if (moves(kStartGrip) || moves(kMiddleGrip))
        m_start += offset;
    if (moves(kEndGrip) || moves(kMiddleGrip))
        m_end += offset;
}

void OdDbLine::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    if (mode == OdDb::kOsModeEnd)
        points.insert(points.end(), {m_start, m_end});
    else if (mode == OdDb::kOsModeMid)
        points.push_back(m_start.midpointTo(m_end));
}
