// The header that DWG files up to the 2000 format keep for a floating viewport. Before that format it alone says
// whether the viewport is on.
#pragma once

#include "drawing/database/tables/OdDbSymbolTableRecord.h"

class OdDbVXTableRecord : public OdDbSymbolTableRecord {
    ODRX_DECLARE(OdDbVXTableRecord)

    struct Data {
        bool isOn = true;
        OdDbObjectId viewport;
        OdDbObjectId previous;
    };

    const Data& data() const { return m_data; }
    Data& edit()
    {
        assertWriteEnabled();
        return m_data;
    }

    void fileDwg(OdDbDwgFiler& file) override;

private:
    Data m_data;
};
