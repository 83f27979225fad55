/*
 * Converts world points to the flat vertices of a polyline, whose normal and elevation place it in
 * space.
 */
#include "commands/draw/PlanePolyline.h"

#include "commands/framework/CTsCommandCommon.h"

OdSmartPtr<OdDbPolyline> newPolylineThrough(const CTsCommandCommon& command, const OdGePoint3d& point)
{
    const auto polyline = command.NewEntity<OdDbPolyline>();
    polyline->setNormal(command.GetUcsNormal());
    // The distance of the plane from the world origin along the normal: with normal Z, the point
    // (3,4,5) gives 5.
    polyline->setElevation(polyline->normal().dotProduct(point.asVector()));
    return polyline;
}

OdGePoint2d inPlaneOf(const OdDbPolyline& polyline, const OdGePoint3d& point)
{
    // Dropping the third coordinate projects a point off the plane along the normal.
    return (OdGeMatrix3d::worldToPlane(polyline.normal()) * point).convert2d();
}

void setPolygon(OdDbPolyline& polyline, const OdGePoint3dArray& corners)
{
    OdGePolyline2d polygon{.vertices = {}, .closed = true};
    for (const OdGePoint3d& corner : corners)
        polygon.vertices.push_back({inPlaneOf(polyline, corner)});
    polyline.setCenterLine(polygon);
}
