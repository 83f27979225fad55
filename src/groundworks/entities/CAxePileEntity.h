// The axis of a pile: a lightweight polyline that carries three texts, the first being its name in the project tree.
// It draws, moves and explodes as the polyline does, but is drawn anew at every regeneration.
#pragma once

#include "drawing/entities/polylines/OdDbPolyline.h"
#include "groundworks/entities/WithTreeTexts.h"

class CAxePileEntity : public WithTreeTexts<OdDbPolyline> {
    ODRX_DECLARE(CAxePileEntity)

    /// Records of any other version are kept as proxies.
    static constexpr std::int32_t kVersion = 1;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    int subSetAttributes(OdGiTraits& traits) const override;
};
