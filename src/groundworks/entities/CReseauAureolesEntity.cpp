/*
 * Files and draws the label of a fan array. The array's own fields follow the text's in the
 * record, and those tied to a later version sit at its end. Drawing puts the optional rectangle
 * round the insertion point first, then leaves the label to the text base class.
 */
#include "groundworks/entities/CReseauAureolesEntity.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "groundworks/entities/HandleList.h"
#include "groundworks/model/GroundworksClass.h"

ODRX_DEFINE(
    CReseauAureolesEntity, OdDbText,
    groundworksClass("CReseauAureolesEntity", "RESEAUAUREOLESENTITY",
                     "BRENVIKVIEW|Description: BRENVIK View - Application created with the kernel Tessar(C) owned by "
                     "Orvanel"))

void CReseauAureolesEntity::fileDwg(OdDbDwgFiler& file)
{
    OdDbText::fileDwg(file);
    file.dataVersion(kVersion);
    file(m_shortName, m_longName, m_description, m_planShortName, m_planLongName, m_planDescription);
    file(m_hideRectangle, m_rectangleLength, m_rectangleWidth, m_zoneHandle);
    fileHandleList(file, m_fanHandles);
    // The order is that of the versions, which puts Z ahead of X and Y; moving a field would shift
    // those read after it.
    file.since(3, m_spareValue);
    file.since(4, m_rotateViewZ);
    file.since(101, m_rotateViewX, m_rotateViewY);
}

void CReseauAureolesEntity::fileDxf(OdDbDxfFiler& file)
{
    OdDbText::fileDxf(file);
}

OdGeMatrix3d CReseauAureolesEntity::getLabelCoordSystem() const
{
    const OdGeVector3d zAxis = normal().normal();
    // With a normal of (0, 0, 1) and a quarter turn, x becomes (0, 1, 0) and y, as z cross x, (-1,
    // 0, 0).
    const OdGeVector3d xAxis = zAxis.perpVector().rotatedBy(rotation(), zAxis);
    return OdGeMatrix3d::coordSystem(position(), xAxis, zAxis.crossProduct(xAxis), zAxis);
}

bool CReseauAureolesEntity::subWorldDraw(OdGiWorldDraw& sink) const
{
    if (!m_hideRectangle) {
        // In the plane of the normal, along its own axes: the label's rotation does not turn the rectangle.
        const OdGeMatrix3d plane =
            OdGeMatrix3d::translation(position().asVector()) * OdGeMatrix3d::planeToWorld(normal());
        // Halves, as the insertion point is the centre: 6 by 4 spans -3 to 3 and -2 to 2.
        const double x = m_rectangleLength / 2;
        const double y = m_rectangleWidth / 2;
        const OdGePoint3d corners[] = {plane * OdGePoint3d{-x, -y, 0}, plane * OdGePoint3d{-x, y, 0},
                                       plane * OdGePoint3d{x, y, 0}, plane * OdGePoint3d{x, -y, 0}};
        sink.polyline(corners, true);
    }
    return OdDbText::subWorldDraw(sink);
}
