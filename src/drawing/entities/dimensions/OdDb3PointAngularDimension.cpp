/*
 * Takes the angle from the sector that the shared base provides, and files the points under its
 * own DXF subclass.
 */
#include "drawing/entities/dimensions/OdDb3PointAngularDimension.h"

#include "drawing/entities/dimensions/picture/DimensionSector.h"

ODRX_DEFINE(OdDb3PointAngularDimension, OdDbDimension,
            {.name = "AcDb3PointAngularDimension",
             .dxfName = "DIMENSION",
             .dwgType = 23,
             .matchesDxf = isDxfKind<kThreePointAngular>})

double OdDb3PointAngularDimension::measurement() const
{
    return sector().sweep;
}

void OdDb3PointAngularDimension::fileDxf(OdDbDxfFiler& file)
{
    // Calls OdDbDimension directly, because the points are filed below, after the subclass marker.
    OdDbDimension::fileDxf(file);
    file.subclass("AcDb3PointAngularDimension");
    fileDxfPoints(file);
}
