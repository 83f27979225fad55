// An entity that is one curve.
#pragma once

#include "drawing/database/OdDbEntity.h"

class OdDbCurve : public OdDbEntity {
    ODRX_DECLARE(OdDbCurve)
};
