/*
 * Files the on flag, the viewport and the previous header, in that fixed order, after the base
 * record's data.
 */
#include "drawing/database/tables/OdDbVXTableRecord.h"

ODRX_DEFINE(OdDbVXTableRecord, OdDbSymbolTableRecord, {.name = "AcDbVXTableRecord", .dxfName = "VX", .dwgType = 71})

void OdDbVXTableRecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbSymbolTableRecord::fileDwg(file);
    file(m_data.isOn);
    file.softPointer(m_data.viewport);
    file.hardPointer(m_data.previous);
}
