// Where in a drawing the user is working, and what is out of reach there.
#pragma once

#include "drawing/database/OdDbObjectId.h"

class OdDbEntity;

/// The block of the active layout; model space when a floating viewport is active.
OdDbObjectId currentSpaceId(const OdDbDatabase& database);

bool isOnLockedLayer(const OdDbEntity& entity);
bool isOnFrozenLayer(const OdDbEntity& entity);
