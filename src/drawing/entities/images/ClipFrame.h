// What images, wipeouts, underlays and clipped blocks share: a boundary, and a frame along it.
#pragma once

#include "drawing/database/OdDbEntity.h"

/// The corners of a stored boundary, where two points stand for a rectangle and the first may be repeated last.
OdGePoint2dArray clipPolygon(OdGePoint2dArray boundary);
OdGePoint3dArray placedPolygon(const OdGePoint2dArray& polygon, const OdGeMatrix3d& placement);

/// For the values of IMAGEFRAME and its like: 0 hidden, 1 shown and plotted, 2 only shown.
bool isFrameShown(int mode, const OdGiWorldDraw& sink);

/// The corners as ends, and the middles of the sides.
void appendFrameSnapPoints(const OdGePoint3dArray& frame, OdDb::OsnapMode mode, OdGePoint3dArray& points);
