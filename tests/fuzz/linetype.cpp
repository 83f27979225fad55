// Linetype files, loaded into a drawing whose linetypes are then drawn and written again.
#include "drawing/database/NewDrawing.h"
#include "drawing/formats/lin/LinetypeFile.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFuzzing();
    const QString path = fuzzFile(fuzzBytes(data, size), ".lin");
    try {
        const std::vector<LinetypeDefinition> definitions = readLinetypeFile(path);
        OdDbDatabasePtr database = createDrawing();
        for (const LinetypeDefinition& definition : definitions)
            loadLineTypeFile(*database, definition.name, path);
        drawAndSave(*database);
    } catch (const std::exception&) {
    }
    return 0;
}
