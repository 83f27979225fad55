// A user coordinate system, as the header, the layouts, the viewports and the named views each hold one.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/geometry/OdGeMatrix3d.h"

struct OdDbUcs {
    OdGePoint3d origin;
    OdGeVector3d xAxis = OdGeVector3d::kXAxis;
    OdGeVector3d yAxis = OdGeVector3d::kYAxis;
    double elevation = 0;
    /// 0, or 1 to 6 for the top, bottom, front, back, left and right of `baseId`.
    std::int16_t orthographicType = 0;
    /// The record of the UCS table that it was taken from, if any.
    OdDbObjectId namedId;
    OdDbObjectId baseId;

    bool operator==(const OdDbUcs&) const = default;
    OdGeVector3d zAxis() const { return xAxis.crossProduct(yAxis).normal(); }
    OdGeMatrix3d toWorld() const { return OdGeMatrix3d::coordSystem(origin, xAxis, yAxis, zAxis()); }
    bool isWorld() const { return toWorld().isEqualTo(OdGeMatrix3d::kIdentity); }
};
