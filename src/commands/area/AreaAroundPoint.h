// The area round a picked point that the entities of a space close, in the plane through that point. The search
// starts with the entities near the point and widens until what it finds cannot depend on those further away, so
// its time does not grow with the drawing.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/modeler/area/AreaTrace.h"

class OdDbDatabase;

struct AreaAroundPoint {
    /// The plane's own coordinates, in which the hatches and polylines of that normal keep their geometry.
    OdGeVector3d normal;
    double elevation = 0;
    TracedArea area;

    /// The outline and then the islands, as closed polylines.
    std::vector<OdSmartPtr<OdDbPolyline>> polylines(const OdDbDatabase& database) const;
};

/// Curves count, also inside block references; whatever lies off the plane is seen along its normal.
std::optional<AreaAroundPoint> findAreaAround(const OdDbDatabase& database, OdDbObjectId spaceId,
                                              const OdGePoint3d& point, const OdGeVector3d& normal);
