/*
 * Files a scale as its name, two lengths and a flag, in the same order in both formats. The ratio
 * is never divided out: 1:50 stays 1 paper unit and 50 drawing units.
 */
#include "drawing/database/objects/OdDbScale.h"

ODRX_DEFINE(OdDbScale, OdDbObject, {.name = "AcDbScale", .dxfName = "SCALE", .proxyFlags = 1153, .since = OdDb::kR13})

void OdDbScale::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.constant<std::int16_t>(0);
    file(m_data.name, m_data.paperUnits, m_data.drawingUnits, m_data.isUnitScale);
}

void OdDbScale::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbScale");
    file.constant(70, 0);
    file(300, m_data.name);
    file(140, m_data.paperUnits);
    file(141, m_data.drawingUnits);
    file(290, m_data.isUnitScale);
}
