// The polygon that stands for a polyline in offsets and layouts, so that a margin and its roof agree along an arc.
#pragma once

#include "drawing/geometry/OdGeMatrix3d.h"

class OdDbPolyline;

/// Its vertices and a fixed number of points on each arc, in the coordinates to which `worldToPlane` leads, and seen
/// along their Z axis.
OdGePoint2dArray contourPoints(const OdDbPolyline& polyline, const OdGeMatrix3d& worldToPlane);
/// In its own plane.
OdGePoint2dArray contourPoints(const OdDbPolyline& polyline);

/// From its own plane, at its elevation, to the world.
OdGeMatrix3d contourPlaneToWorld(const OdDbPolyline& polyline);
