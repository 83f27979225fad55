// The label of a pile machine: a single-line text that carries three texts, the first being its name in the project
// tree. Everything else is the text's. Its DXF name is that of the tunnels, so readers tell the two apart by class.
#pragma once

#include "drawing/entities/text/OdDbText.h"
#include "groundworks/entities/WithTreeTexts.h"

class CPileMachineEntity : public WithTreeTexts<OdDbText> {
    ODRX_DECLARE(CPileMachineEntity)

    static constexpr std::int32_t kVersion = 1;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
};
