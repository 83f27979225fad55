// The settings that all the images of a drawing share, and those of its wipeouts.
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbRasterVariables : public OdDbObject {
    ODRX_DECLARE(OdDbRasterVariables)

    struct Data {
        /// 0 hidden, 1 shown and plotted, 2 and 3 only shown.
        std::int16_t imageFrame = 1;
        /// 0 draft, 1 high.
        std::int16_t imageQuality = 1;
        /// 0 none, 1 millimetres, 2 centimetres, 3 metres, and so on.
        std::int16_t userScale = 0;
    };

    /// The defaults when the drawing has none.
    static Data of(const OdDbDatabase& database);
    /// The drawing's, made if it has none, open for write.
    static OdSmartPtr<OdDbRasterVariables> openForWrite(OdDbDatabase& database);

    const Data& data() const { return m_data; }
    Data& edit()
    {
        assertWriteEnabled();
        return m_data;
    }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    Data m_data;
};

class OdDbWipeoutVariables : public OdDbObject {
    ODRX_DECLARE(OdDbWipeoutVariables)

    /// WIPEOUTFRAME: 0 hidden, 1 shown and plotted, 2 only shown.
    static int frameMode(const OdDbDatabase& database);
    /// Throws eInvalidInput for another value.
    static void setFrameMode(OdDbDatabase& database, int mode);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    std::int16_t m_showsFrame = 1;
};
