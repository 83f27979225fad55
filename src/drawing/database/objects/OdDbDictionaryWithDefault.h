// A dictionary that names one entry as its default, as that of the plot style names does.
#pragma once

#include "drawing/database/objects/OdDbDictionary.h"

class OdDbDictionaryWithDefault : public OdDbDictionary {
    ODRX_DECLARE(OdDbDictionaryWithDefault)

    OdDbObjectId defaultId() const { return m_default; }
    void setDefaultId(OdDbObjectId id);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    OdDbObjectId m_default;
};
