#include "drawing/entities/curves/OdDbCurve.h"

ODRX_DEFINE(OdDbCurve, OdDbEntity, {.name = "AcDbCurve"})
