// Turns what an entity draws into entities that every version of the formats knows: lines, arcs, circles, 3D
// polylines, faces, points and single-line texts. Files older than an entity's class get it this way.
#pragma once

#include "drawing/database/OdDbEntity.h"

/// The parts take the entity's properties. Empty when it draws nothing that these entities can hold.
OdDbEntityPtrArray pictureEntitiesOf(const OdDbEntity& entity);
