/*
 * Registers a class that adds no data of its own.
 */
#include "drawing/database/objects/OdDbPlaceHolder.h"

ODRX_DEFINE(OdDbPlaceHolder, OdDbObject,
            {.name = "AcDbPlaceHolder", .dxfName = "ACDBPLACEHOLDER", .dwgType = 80, .since = OdDb::kR13})
