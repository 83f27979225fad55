// A dimension style: a named set of dimension variables.
#pragma once

#include "drawing/database/tables/OdDbDimVars.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"

class OdDbDimStyleTableRecord : public OdDbSymbolTableRecord {
    ODRX_DECLARE(OdDbDimStyleTableRecord)

    const OdDbDimVars& data() const { return m_data; }
    OdDbDimVars& edit()
    {
        assertWriteEnabled();
        return m_data;
    }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterAppend() override;
    void afterLoad() override;

private:
    OdDbDimVars m_data;
};

/// Makes the style the drawing's current one, and its variables those of the header.
void setCurrentDimStyle(OdDbObjectId styleId);
