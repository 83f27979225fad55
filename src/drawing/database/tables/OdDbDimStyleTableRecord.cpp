/*
 * Wraps a set of dimension variables as a named style and leaves their filing to that set. Once a
 * drawing is loaded, the arrow names that were read turn into block ids; setCurrentDimStyle puts a
 * style's id and values into the header.
 */
#include "drawing/database/tables/OdDbDimStyleTableRecord.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"

ODRX_DEFINE(OdDbDimStyleTableRecord, OdDbSymbolTableRecord,
            {.name = "AcDbDimStyleTableRecord", .dxfName = "DIMSTYLE", .dwgType = 69})

void OdDbDimStyleTableRecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbSymbolTableRecord::fileDwg(file);
    m_data.fileDwg(file);
    file.constant(false);
}

void OdDbDimStyleTableRecord::fileDxf(OdDbDxfFiler& file)
{
    OdDbSymbolTableRecord::fileDxf(file);
    file.subclass("AcDbDimStyleTableRecord");
    fileDxfName(file);
    m_data.fileDxfRecord(file);
}

void OdDbDimStyleTableRecord::afterAppend()
{
    if (!m_data.dimtxsty)
        m_data.dimtxsty = database()->findSymbol(OdDb::kTextStyleTable, "Standard");
}

void OdDbDimStyleTableRecord::afterLoad()
{
    // Filing only stores the names, since the blocks they name may not be loaded by then.
    m_data.resolveArrowNames(*database());
}

void setCurrentDimStyle(OdDbObjectId styleId)
{
    const auto style = styleId.safeOpen<OdDbDimStyleTableRecord>();
    OdDbHeaderVariables& header = styleId.database()->editHeader();
    header.dimstyle = styleId;
    header.dim = style->data();
}
