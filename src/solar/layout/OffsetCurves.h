// Draws the margin of a roof, or the safety zone round an obstacle, from its outline.
#pragma once

#include "drawing/database/OdDbObjectId.h"

class OdDbPolyline;

/// Adds to model space the polylines that lie so far outside the source (inside, if negative), in its plane and with
/// round corners. Each looks like the source, lies on that layer, and starts at its point nearest to the source's
/// start. An open source is offset as if it were closed, and gives open results whose ends are drawn in.
OdDbObjectIdArray OffsetCurves(OdDbDatabase& database, const OdDbPolyline& source, OdDbObjectId layerId,
                               double distance);
