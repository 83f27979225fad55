// A shape that is neither a solid nor a region, such as a curved face of an exploded solid.
#pragma once

#include "drawing/entities/solids/OdDbModelerGeometry.h"

class OdDbBody : public OdDbModelerGeometry {
    ODRX_DECLARE(OdDbBody)
};
