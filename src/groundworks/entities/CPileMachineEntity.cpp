/*
 * Passes a text entity through drawing files: in DWG the text's own data, then a version number
 * and the tree texts; in DXF the text's own data alone.
 */
#include "groundworks/entities/CPileMachineEntity.h"

#include "groundworks/model/GroundworksClass.h"

ODRX_DEFINE(CPileMachineEntity, OdDbText,
            groundworksClass("CPileMachineEntity", "TUNNELENTITY",
                             "BRENVIKVIEW | Description: BRENVIK View - Application created with the kernel Tessar(C) "
                             "owned by Orvanel"))

void CPileMachineEntity::fileDwg(OdDbDwgFiler& file)
{
    OdDbText::fileDwg(file);
    file.dataVersion(kVersion);
    fileTreeTexts(file);
}

void CPileMachineEntity::fileDxf(OdDbDxfFiler& file)
{
    OdDbText::fileDxf(file);
}
