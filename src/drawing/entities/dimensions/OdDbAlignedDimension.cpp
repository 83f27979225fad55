/*
 * Registers the aligned dimension and makes it run along the line between its two points, as seen
 * in its plane.
 */
#include "drawing/entities/dimensions/OdDbAlignedDimension.h"

ODRX_DEFINE(OdDbAlignedDimension, OdDbDimension,
            {.name = "AcDbAlignedDimension", .dxfName = "DIMENSION", .dwgType = 22, .matchesDxf = isDxfKind<kAligned>})

OdGeVector2d OdDbAlignedDimension::direction() const
{
    // Going through the angle gives unit length: from (0, 0) to (3, 4) the result is (0.6, 0.8).
    return OdGeVector2d::fromAngle((inPlane(xLine2Point()) - inPlane(xLine1Point())).angle());
}
