/*
 * Files a record that has only its name to keep: DWG adds one zero byte to it, and DXF a subclass
 * mark.
 */
#include "drawing/database/tables/OdDbRegAppTableRecord.h"

ODRX_DEFINE(OdDbRegAppTableRecord, OdDbSymbolTableRecord,
            {.name = "AcDbRegAppTableRecord", .dxfName = "APPID", .dwgType = 67})

void OdDbRegAppTableRecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbSymbolTableRecord::fileDwg(file);
    file.constant<std::uint8_t>(0);
}

void OdDbRegAppTableRecord::fileDxf(OdDbDxfFiler& file)
{
    OdDbSymbolTableRecord::fileDxf(file);
    file.subclass("AcDbRegAppTableRecord");
    fileDxfName(file);
}
