/*
 * Builds an angular sector from the centre, the two side points and the arc point, and leaves both
 * the drawing and the text dragging to it. Derived classes reuse sector() and fileDxfPoints().
 */
#include "drawing/entities/dimensions/OdDbSectorDimension.h"

#include "drawing/entities/dimensions/picture/DimensionSector.h"

DimensionSector OdDbSectorDimension::sector() const
{
    const auto side = [this](const OdGePoint3d& point) {
        const OdGeVector2d spoke = inPlane(point) - inPlane(m_centerPoint);
        // One spoke length fills both distances of the side.
        return DimensionSector::Side{spoke.angle(), spoke.length(), spoke.length()};
    };
    return {inPlane(m_centerPoint), side(m_xLine1Point), side(m_xLine2Point), inPlane(m_definitionPoint)};
}

void OdDbSectorDimension::draft(DimensionDrafter& drafter) const
{
    sector().draft(drafter);
}

void OdDbSectorDimension::followText(const OdGeVector3d& offset)
{
    // inPlane() takes points, so the offset is passed as a point measured from the world origin
    // and turned back into a vector.
    m_definitionPoint =
        inWorld(sector().arcPointAfter(inPlane(textPosition()), inPlane(OdGePoint3d() + offset).asVector()));
}

void OdDbSectorDimension::fileDwg(OdDbDwgFiler& file)
{
    OdDbDimension::fileDwg(file);
    file(m_definitionPoint, m_xLine1Point, m_xLine2Point, m_centerPoint);
}

void OdDbSectorDimension::fileDxfPoints(OdDbDxfFiler& file)
{
    file(13, m_xLine1Point);
    file(14, m_xLine2Point);
    file(15, m_centerPoint);
}
