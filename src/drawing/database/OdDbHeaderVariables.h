// The settings that a drawing holds once, named as DXF names them, and the ids of its root objects.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/database/traits/OdCmColor.h"

#include <array>

class OdDbDwgFiler;
class OdDbDxfFiler;

struct OdDbHeaderVariables {
    std::array<OdDbObjectId, OdDb::kSymbolTableCount> tables;
    OdDbObjectId namedObjects;
    OdDbObjectId modelSpace;
    OdDbObjectId paperSpace;
    OdDbObjectId linetypeByLayer;
    OdDbObjectId linetypeByBlock;
    OdDbObjectId linetypeContinuous;
    /// Only the codecs use it: see OdDbDatabase::handseed.
    OdDbHandle handseed;

    bool tilemode = true;
    OdDbObjectId clayer;
    OdCmColor cecolor;
    OdDbObjectId celtype;
    double celtscale = 1;
    OdDb::LineWeight celweight = OdDb::kLnWtByLayer;

    void fileDwg(OdDbDwgFiler& file);
    /// All but $ACADVER, $DWGCODEPAGE and $HANDSEED, which are the codec's. Read last, when every name is known.
    void fileDxf(OdDbDxfFiler& file);
};
