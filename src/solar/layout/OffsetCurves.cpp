/*
 * Offsets the outline of a polyline as plain points, then turns each resulting loop into a
 * polyline that copies the look and plane of the source. The points are rotated, and for an open
 * source pulled in at the ends, before anything is added to model space. The returned ids follow
 * the order of the loops, and are empty if the offset leaves nothing.
 */
#include "solar/layout/OffsetCurves.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "solar/layout/ContourPoints.h"
#include "solar/layout/OffsetPoints.h"

#include <algorithm>

namespace {

void startNearest(OdGePoint2dArray& points, const OdGePoint2d& reference)
{
    // Rotating keeps the loop's shape and direction, and changes only which vertex comes first.
    const auto distance = [&](const OdGePoint2d& point) { return point.distanceTo(reference); };
    std::ranges::rotate(points, std::ranges::min_element(points, {}, distance));
}

void drawEndsIn(OdGePoint2dArray& points, double distance)
{
    // Needs at least two points, since each end moves along the line to its neighbour.
    points.front() += (points[1] - points.front()).normal() * distance;
    points.back() += (points[points.size() - 2] - points.back()).normal() * distance;
}

OdSmartPtr<OdDbPolyline> polylineLike(const OdDbPolyline& source, const OdGePoint2dArray& points,
                                      const OdDbDatabase& database)
{
    const auto polyline = OdDbPolyline::createObject();
    // The defaults come first, so that the properties copied from the source replace them.
    polyline->setDatabaseDefaults(database);
    polyline->setColor(source.color());
    polyline->setLinetype(source.linetypeId());
    polyline->setLinetypeScale(source.linetypeScale());
    polyline->setLineWeight(source.lineWeight());
    // The vertices are only 2D; the normal and the elevation put them back in the source's plane.
    polyline->setNormal(source.normal());
    polyline->setElevation(source.elevation());
    for (const OdGePoint2d& point : points)
        polyline->appendVertex(point);
    polyline->setClosed(source.isClosed());
    polyline->setConstantWidth(source.getConstantWidth());
    return polyline;
}

} // namespace

OdDbObjectIdArray OffsetCurves(OdDbDatabase& database, const OdDbPolyline& source, OdDbObjectId layerId,
                               double distance)
{
    const auto modelSpace = database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    const OdGePoint2dArray outline = contourPoints(source);
    OdDbObjectIdArray ids;
    // An empty outline gives no loops, so outline.front() below is not reached for one.
    for (OdGePoint2dArray& points : OffsetPoints(outline, distance, OffsetJoin::Round)) {
        startNearest(points, outline.front());
        // The rotation has to come first, because it decides which vertices are the two ends.
        if (!source.isClosed())
            drawEndsIn(points, distance);
        const auto polyline = polylineLike(source, points, database);
        polyline->setLayer(layerId);
        ids.push_back(modelSpace->appendOdDbEntity(polyline));
    }
    return ids;
}
