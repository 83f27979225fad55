// The entities that stand for a shape of a foreign file.
#pragma once

#include "drawing/database/OdDbEntity.h"

struct ForeignShape;

/// With the shape's colour and weight, and not yet in the drawing. None for a shape without substance.
OdDbEntityPtrArray entitiesOf(const ForeignShape& shape, const OdDbDatabase& drawing);
