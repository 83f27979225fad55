// Drawings that hold the workbenches' own objects and entities: the terrain, the photovoltaic modules and every
// ground-works class, read, drawn and written again.
#include "groundworks/model/QRTCustObjsBrenvikModule.h"
#include "solar/CModuleEntity.h"
#include "support/ReadDrawing.h"
#include "terrain/CTessarMntDatas.h"

#include "drawing/entities/solids/ExFmBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = [] {
        startFuzzing();
        CTessarMntDatas::rxInit();
        CModuleEntity::rxInit();
        ExFmBody::rxInit();
        for (const OdRxClass* rxClass : groundworksClasses()) {
            if (!rxClass->isRegistered())
                odrxRegisterClass(rxClass);
        }
        return true;
    }();
    (void)registered;
    readDrawAndSave(fuzzBytes(data, size));
    return 0;
}
