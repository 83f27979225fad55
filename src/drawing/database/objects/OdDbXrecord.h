// Any values that an application wants to keep in a dictionary, each under a DXF group code.
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbXrecord : public OdDbObject {
    ODRX_DECLARE(OdDbXrecord)

    const OdResBufList& data() const { return m_data; }
    OdResBufList& edit()
    {
        assertWriteEnabled();
        return m_data;
    }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    void fileBytes(OdDbDwgFiler& file);

    OdResBufList m_data;
    std::int16_t m_mergeStyle = 1;
};
