// Where in a drawing the user is working.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/geometry/OdGeMatrix3d.h"

/// The block of the active layout; model space when a floating viewport is active.
OdDbObjectId currentSpaceId(const OdDbDatabase& database);

/// From the user's coordinates to the world's.
OdGeMatrix3d currentUcs(const OdDbDatabase& database);

bool isOnLockedLayer(OdDbObjectId entityId);
