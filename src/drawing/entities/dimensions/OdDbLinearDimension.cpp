/*
 * Measures and draws the distance between two points along a direction that the derived class
 * supplies. Both points are first carried onto the dimension line by footOf(), which
 * measurement(), draft() and tidyPoints() share, so the number, the picture and the stored point
 * agree. Filing runs the base class first, then adds the points and the oblique angle.
 */
#include "drawing/entities/dimensions/OdDbLinearDimension.h"

#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/entities/dimensions/picture/DimensionDrafter.h"

double OdDbLinearDimension::measurement() const
{
    return footOf(m_xLine1Point).distanceTo(footOf(m_xLine2Point));
}

// With the line along X through (0,0), an origin at (3,-4) and an oblique of 45 degrees, slip is
// -4 and the foot is (7,0).
OdGePoint2d OdDbLinearDimension::footOf(const OdGePoint3d& origin) const
{
    const OdGeVector2d along = direction();
    const OdGeVector2d offset = inPlane(origin) - inPlane(m_definitionPoint);
    // At a zero angle the tangent below would divide by zero.
    const bool isOblique = std::abs(std::sin(m_oblique)) > OdGeTol::global.equalVector;
    const double slip = isOblique ? along.crossProduct(offset) / std::tan(m_oblique) : 0;
    return inPlane(m_definitionPoint) + along * (along.dotProduct(offset) - slip);
}

void OdDbLinearDimension::draft(DimensionDrafter& drafter) const
{
    const OdGePoint2d start = footOf(m_xLine1Point);
    const OdGePoint2d end = footOf(m_xLine2Point);
    // The track has to run from start to end, whichever way direction() points.
    const OdGeVector2d along = direction().dotProduct(end - start) < 0 ? -direction() : direction();
    drafter.extensionLine(0, inPlane(m_xLine1Point), start);
    drafter.extensionLine(1, inPlane(m_xLine2Point), end);
    drafter.span(DimensionTrack::straight(start, along, start.distanceTo(end)), inPlane(m_xLine1Point));
}

void OdDbLinearDimension::tidyPoints()
{
    // Slides the point along its own line, so the dimension line stays put.
    m_definitionPoint = inWorld(footOf(m_xLine2Point));
}

void OdDbLinearDimension::followText(const OdGeVector3d& offset)
{
    m_definitionPoint += offset;
}

void OdDbLinearDimension::mapFields(const PlaneMapping& plane)
{
    if (plane.isMirrored && m_oblique != 0)
        m_oblique = normalizedAngle(-m_oblique);
}

void OdDbLinearDimension::fileDwg(OdDbDwgFiler& file)
{
    OdDbDimension::fileDwg(file);
    file(m_xLine1Point, m_xLine2Point, m_definitionPoint, m_oblique);
}

void OdDbLinearDimension::fileDxf(OdDbDxfFiler& file)
{
    OdDbDimension::fileDxf(file);
    file.subclass("AcDbAlignedDimension");
    file(13, m_xLine1Point);
    file(14, m_xLine2Point);
    file.optionalAngle(52, m_oblique);
}
