// The spline fit of a polyline: its vertices become the frame of a B-spline, and points along that are added.
#pragma once

#include "drawing/entities/polylines/VertexOwner.h"

/// So many segments to each span of the spline. A frame of fewer than three points is given back as it is.
OdGePoint3dArray splineFitPoints(const OdGePoint3dArray& frame, bool isClosed, OdDb::PolySplineType type,
                                 int segmentsPerSpan);
/// The drawing's SPLINESEGS, or its usual value without a drawing.
int splineSegmentsOf(const OdDbDatabase* database);
