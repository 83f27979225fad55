// The pictures that files keep with entities of unknown classes: played through the display as a proxy entity's
// picture, then written again with the drawing.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "support/FuzzSupport.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFuzzing();
    try {
        OdDbDatabasePtr database = createDrawing();
        const auto proxy = OdDbProxyEntity::createObject();
        // A proxy always carries the class that it stands for, as its file described it.
        proxy->editProxy().originalClass = std::make_shared<const OdDbForeignClass>(OdDbForeignClass{
            .info = {.name = "FuzzEntity", .dxfName = "FUZZENTITY", .appName = "Fuzz"}, .isEntity = true});
        proxy->editProperties().proxyGraphics = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
        database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(proxy);
        drawAndSave(*database);
    } catch (const std::exception&) {
    }
    return 0;
}
