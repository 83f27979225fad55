// A list of objects that does not keep them from being erased or purged. An object may be listed several times.
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbIdBuffer : public OdDbObject {
    ODRX_DECLARE(OdDbIdBuffer)

    const OdDbObjectIdArray& data() const { return m_data; }
    OdDbObjectIdArray& edit()
    {
        assertWriteEnabled();
        return m_data;
    }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    OdDbObjectIdArray m_data;
};
