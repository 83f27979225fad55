// The name of an application that may attach extended data to objects.
#pragma once

#include "drawing/database/tables/OdDbSymbolTableRecord.h"

class OdDbRegAppTableRecord : public OdDbSymbolTableRecord {
    ODRX_DECLARE(OdDbRegAppTableRecord)

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
};
