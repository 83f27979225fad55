/*
 * Adds a start and an end angle to what the circular base class files and transforms, and reshapes
 * the arc through three of its grips.
 */
#include "drawing/entities/curves/OdDbArc.h"

#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/geometry/curves/OdGeCircArc3d.h"

ODRX_DEFINE(OdDbArc, OdDbCurve, {.name = "AcDbArc", .dxfName = "ARC", .dwgType = 17})

namespace {
enum Grip { kStartGrip, kEndGrip, kMiddleGrip, kCenterGrip };
}

OdGeCircArc3d OdDbArc::circArc() const
{
    return {center(), normal(), radius(), m_startAngle, m_endAngle};
}

void OdDbArc::setCircArc(const OdGeCircArc3d& arc)
{
    OdDbCircularCurve::setCircArc(arc);
    m_startAngle = arc.startAngle;
    m_endAngle = arc.endAngle;
}

void OdDbArc::fileDwg(OdDbDwgFiler& file)
{
    OdDbCircularCurve::fileDwg(file);
    file(m_startAngle, m_endAngle);
}

void OdDbArc::fileDxf(OdDbDxfFiler& file)
{
    OdDbCircularCurve::fileDxf(file);
    file.subclass("AcDbArc");
    file.angle(50, m_startAngle);
    file.angle(51, m_endAngle);
}

void OdDbArc::transformAngles(const PlaneMapping& plane)
{
    m_startAngle = plane.mapAngle(m_startAngle);
    m_endAngle = plane.mapAngle(m_endAngle);
    // Mirroring reverses the direction, so the ends change places: 0 and 90 degrees that map to
    // 180 and 90 are kept as 90 and 180, not as a sweep of 270.
    if (plane.isMirrored)
        std::swap(m_startAngle, m_endAngle);
}

OdGePoint3dArray OdDbArc::subGetGripPoints() const
{
    const OdGeEllipArc3d arc = circArc().asEllipArc();
    // Half the sweep is added because averaging fails across zero: from 350 to 10 degrees the
    // middle is at 360, not 180.
    return {arc.startPoint(), arc.endPoint(), arc.evalPoint(arc.startAngle + arc.sweep() / 2), arc.center};
}

void OdDbArc::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    if (std::ranges::count(indexes, kCenterGrip) > 0)
        return setCenter(center() + offset);
    OdGePoint3dArray grips = getGripPoints();
    for (const int index : indexes)
        grips[index] = OdGePlane{center(), normal()}.closestPointTo(grips[index] + offset);
    // Points in a line give no circle, and the arc stays as it was. Facing the old normal keeps
    // the arc from turning over.
    if (const auto arc = OdGeCircArc3d::throughPoints(grips[kStartGrip], grips[kMiddleGrip], grips[kEndGrip]))
        setCircArc(arc->facing(normal()));
}
