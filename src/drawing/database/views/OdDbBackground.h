// What a viewport shows behind the model. Backgrounds are kept in the dictionary "ACAD_BACKGROUND".
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbSolidBackground : public OdDbObject {
    ODRX_DECLARE(OdDbSolidBackground)

    OdCmEntityColor color() const { return m_color; }
    void setColor(OdCmEntityColor color);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    OdCmEntityColor m_color = OdCmEntityColor::fromRgb(0, 0, 0);
};

class OdDbGradientBackground : public OdDbObject {
    ODRX_DECLARE(OdDbGradientBackground)

    struct Data {
        OdCmEntityColor top = OdCmEntityColor::fromRgb(0, 0, 0);
        OdCmEntityColor middle = top;
        OdCmEntityColor bottom = top;
        /// Where the middle colour lies, as a fraction of the view's height, and the height of its band.
        double horizon = 0.5;
        double height = 0.33;
        /// Radians.
        double rotation = 0;
    };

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
