// For the commands that draw a polyline in the plane of the UCS, from points that the user gives in the world.
#pragma once

#include "drawing/entities/polylines/OdDbPolyline.h"

class CTsCommandCommon;

/// Without vertices, parallel to the UCS and through that point. It is not in the drawing yet.
OdSmartPtr<OdDbPolyline> newPolylineThrough(const CTsCommandCommon& command, const OdGePoint3d& point);

OdGePoint2d inPlaneOf(const OdDbPolyline& polyline, const OdGePoint3d& point);

/// Makes it the closed polygon of those corners.
void setPolygon(OdDbPolyline& polyline, const OdGePoint3dArray& corners);
