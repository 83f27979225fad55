/*
 * Files the list of ids as soft pointers in DWG, after a constant zero byte, and under code 330 in
 * DXF.
 */
#include "drawing/database/objects/OdDbIdBuffer.h"

ODRX_DEFINE(OdDbIdBuffer, OdDbObject, {.name = "AcDbIdBuffer", .dxfName = "IDBUFFER", .since = OdDb::kR13})

void OdDbIdBuffer::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.constant<std::uint8_t>(0);
    file.references(m_data, OdDb::kSoftPointer);
}

void OdDbIdBuffer::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbIdBuffer");
    file.references(330, m_data);
}
