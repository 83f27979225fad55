/*
 * Files a named coordinate system: first origin and axes, which each version has, then elevation,
 * orthographic type, per-type origins and references, which start with the 2000 format. DWG data
 * carries no codes, so the order of the calls is the format itself.
 */
#include "drawing/database/tables/OdDbUCSTableRecord.h"

ODRX_DEFINE(OdDbUCSTableRecord, OdDbSymbolTableRecord, {.name = "AcDbUCSTableRecord", .dxfName = "UCS", .dwgType = 63})

void OdDbUCSTableRecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbSymbolTableRecord::fileDwg(file);
    file(m_data.origin, m_data.xAxis, m_data.yAxis);
    // For older versions the remaining members are left untouched, so a newly read record keeps
    // their defaults.
    if (file.before(OdDb::kR2000))
        return;
    file(m_data.elevation, m_data.orthographicType);
    file.list<std::int16_t>(m_orthographicOrigins,
                            [&](OrthographicOrigin& origin) { file(origin.type, origin.point); });
    file.hardPointer(m_data.baseId);
    file.hardPointer(m_data.namedId);
}

void OdDbUCSTableRecord::fileDxf(OdDbDxfFiler& file)
{
    OdDbSymbolTableRecord::fileDxf(file);
    file.subclass("AcDbUCSTableRecord");
    fileDxfName(file);
    file(10, m_data.origin);
    file(11, m_data.xAxis);
    file(12, m_data.yAxis);
    if (!file.since(OdDb::kR2000))
        return;
    file(79, m_data.orthographicType);
    file(146, m_data.elevation);
    file.optional(346, m_data.baseId);
    // Code 71 opens each entry and code 13 gives its point, so the type has to be filed first.
    file.list(71, m_orthographicOrigins, [&](OrthographicOrigin& origin) {
        file(71, origin.type);
        file(13, origin.point);
    });
}
