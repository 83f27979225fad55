// One of the scales offered for annotations and viewports, in the dictionary "ACAD_SCALELIST".
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbScale : public OdDbObject {
    ODRX_DECLARE(OdDbScale)

    struct Data {
        QString name;
        double paperUnits = 1;
        double drawingUnits = 1;
        bool isUnitScale = false;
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
