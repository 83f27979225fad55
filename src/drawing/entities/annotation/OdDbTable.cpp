#include "drawing/entities/annotation/OdDbTable.h"

#include "drawing/database/filing/OdDbMemoryFiler.h"

ODRX_DEFINE(OdDbTable, OdDbBlockReference,
            {.name = "AcDbTable", .dxfName = "ACAD_TABLE", .proxyFlags = 1025, .since = OdDb::kR13})

namespace {

constexpr int kDirectionCode = 11;

} // namespace

const OdRxClass* OdDbTable::classIn(const OdDbFileFormat& format) const
{
    // The values of cells changed their tags with the 2007 format.
    const bool fitsDxf = !m_tags.empty() && format.version >= std::min(m_tagsVersion, OdDb::kR2007);
    const bool fitsDwg = !m_record.isEmpty() && format.version == m_record.version;
    return (format.type == OdDb::kDwg ? fitsDwg : fitsDxf) ? desc() : OdDbBlockReference::desc();
}

void OdDbTable::fileDwg(OdDbDwgFiler& file)
{
    OdDbBlockReference::fileDwg(file);
    if (!file.isFile()) {
        file(m_tagsVersion);
        fileItemsInMemory(file, m_tags);
    }
    if (file.isReading() || !file.isFile() || classIn({OdDb::kDwg, file.version()}) == desc())
        file.remainder(m_record);
}

void OdDbTable::fileDxf(OdDbDxfFiler& file)
{
    OdDbBlockReference::fileDxf(file);
    if (file.isReading())
        m_tagsVersion = file.version();
    else if (classIn({OdDb::kDxf, file.version()}) != desc())
        return;
    if (file.subclass("AcDbTable"))
        file.items(m_tags);
}

OdResult OdDbTable::subTransformBy(const OdGeMatrix3d& matrix)
{
    const OdResult result = OdDbBlockReference::subTransformBy(matrix);
    const auto direction = std::ranges::find(m_tags, kDirectionCode, &OdResBuf::code);
    if (result == eOk && direction != m_tags.end())
        direction->value = OdGePoint3d() + (matrix * direction->point().asVector()).normal();
    return result;
}
