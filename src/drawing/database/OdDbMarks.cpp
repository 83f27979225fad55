/*
 * Files the marks at either end of a block, where the begin mark takes what it writes from the
 * block record that owns it.
 */
#include "drawing/database/OdDbMarks.h"

#include "drawing/database/tables/OdDbBlockTableRecord.h"

ODRX_DEFINE(OdDbBlockBegin, OdDbEntity, {.name = "AcDbBlockBegin", .dxfName = "BLOCK", .dwgType = 4})
ODRX_DEFINE(OdDbBlockEnd, OdDbEntity, {.name = "AcDbBlockEnd", .dxfName = "ENDBLK", .dwgType = 5})
ODRX_DEFINE(OdDbSequenceEnd, OdDbEntity, {.name = "AcDbSequenceEnd", .dxfName = "SEQEND", .dwgType = 6})

void OdDbBlockBegin::fileDwg(OdDbDwgFiler& file)
{
    OdDbMark::fileDwg(file);
    // Reading sets the name aside and leaves the owner alone, while writing takes the owner's
    // present name. In-memory filers get neither.
    if (file.isFile() && file.isReading())
        file(m_loadedName);
    else if (file.isFile())
        file.constant(symbolName(ownerId()));
}

void OdDbBlockBegin::fileDxf(OdDbDxfFiler& file)
{
    OdDbMark::fileDxf(file);
    file.subclass("AcDbBlockBegin");
    const auto block = ownerId().safeOpen<OdDbBlockTableRecord>();
    const_cast<OdDbBlockTableRecord&>(*block).fileDxfDefinition(file);
}

void OdDbBlockEnd::fileDxf(OdDbDxfFiler& file)
{
    OdDbMark::fileDxf(file);
    file.subclass("AcDbBlockEnd");
}
