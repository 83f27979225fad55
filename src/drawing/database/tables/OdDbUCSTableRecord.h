// A named user coordinate system.
#pragma once

#include "drawing/database/tables/OdDbSymbolTableRecord.h"
#include "drawing/database/views/OdDbUcs.h"

class OdDbUCSTableRecord : public OdDbSymbolTableRecord {
    ODRX_DECLARE(OdDbUCSTableRecord)

    const OdDbUcs& data() const { return m_data; }
    OdDbUcs& edit()
    {
        assertWriteEnabled();
        return m_data;
    }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    struct OrthographicOrigin {
        std::int16_t type = 0;
        OdGePoint3d point;
    };

    OdDbUcs m_data;
    // Kept beside m_data rather than in it, so data() and edit() do not reach these origins;
    // within this class only the two filing methods use them.
    std::vector<OrthographicOrigin> m_orthographicOrigins;
};
