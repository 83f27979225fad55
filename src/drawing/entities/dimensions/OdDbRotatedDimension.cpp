/*
 * Adds a fixed rotation to the linear dimension, and maps and files it after the base class has
 * handled its own fields.
 */
#include "drawing/entities/dimensions/OdDbRotatedDimension.h"

#include "drawing/entities/curves/PlaneMapping.h"

ODRX_DEFINE(OdDbRotatedDimension, OdDbDimension,
            {.name = "AcDbRotatedDimension", .dxfName = "DIMENSION", .dwgType = 21, .matchesDxf = isDxfKind<kRotated>})

void OdDbRotatedDimension::mapFields(const PlaneMapping& plane)
{
    OdDbLinearDimension::mapFields(plane);
    m_rotation = plane.mapAngle(m_rotation);
}

void OdDbRotatedDimension::fileDwg(OdDbDwgFiler& file)
{
    OdDbLinearDimension::fileDwg(file);
    file(m_rotation);
}

void OdDbRotatedDimension::fileDxf(OdDbDxfFiler& file)
{
    OdDbLinearDimension::fileDxf(file);
    // Filed ahead of the subclass marker, so the angle belongs to the section that the linear base
    // opened.
    file.optionalAngle(50, m_rotation);
    file.subclass("AcDbRotatedDimension");
}
