/*
 * Turns the frame of a polyline into points along a uniform B-spline, taken at equal steps of its
 * parameter.
 */
#include "drawing/entities/polylines/SplineFit.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/geometry/curves/OdGeNurbCurve3d.h"

OdGePoint3dArray splineFitPoints(const OdGePoint3dArray& frame, bool isClosed, OdDb::PolySplineType type,
                                 int segmentsPerSpan)
{
    if (frame.size() < 3)
        return frame;
    const auto spline = OdGeNurbCurve3d::uniform(frame, type == OdDb::kQuadraticSpline ? 2 : 3, isClosed);
    const int perSpan = std::max(segmentsPerSpan, 1);
    // Each span is one unit of the parameter. Four spans of 8 segments give 33 points, or 32 when
    // closed, where the last would repeat the first.
    const int segments = int(spline.endParam()) * perSpan;
    OdGePoint3dArray points;
    for (int i = 0; i < (isClosed ? segments : segments + 1); ++i)
        points.push_back(spline.evalPoint(double(i) / perSpan));
    return points;
}

int splineSegmentsOf(const OdDbDatabase* database)
{
    constexpr int kUsual = 8;
    return database ? std::abs(database->header().splinesegs) : kUsual;
}
