/*
 * Registers the body class, which adds nothing to its base.
 */
#include "drawing/entities/solids/OdDbBody.h"

ODRX_DEFINE(OdDbBody, OdDbModelerGeometry, {.name = "AcDbBody", .dxfName = "BODY", .dwgType = 39, .since = OdDb::kR13})
