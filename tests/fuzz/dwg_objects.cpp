// The records of DWG objects, read into a fresh drawing without the container around them, so that its checksums
// shield nothing. The first byte picks the version; the rest is the section of objects, whose first record starts
// wherever a recovery would find one.
#include "drawing/database/NewDrawing.h"
#include "drawing/formats/dwg/DwgDamage.h"
#include "drawing/formats/dwg/records/DwgObjectReader.h"
#include "drawing/formats/dwg/records/DwgRecordFrame.h"
#include "support/FuzzSupport.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    startFuzzing();
    static constexpr std::array versions{OdDb::kR13,   OdDb::kR14,   OdDb::kR2000, OdDb::kR2004,
                                         OdDb::kR2007, OdDb::kR2010, OdDb::kR2013, OdDb::kR2018};
    DwgFormat format;
    format.version = versions[data[0] % versions.size()];
    const QByteArray objects = fuzzBytes(data + 1, size - 1);
    try {
        OdDbDatabasePtr database = createDrawing();
        DwgDamage damage(true);
        DwgObjectReader reader(*database, format, {}, {}, damage);
        for (const DwgObjectPlace& place : searchRecords(objects, format.version))
            reader.read(objects, place);
        reader.finish();
        drawAndSave(*database);
    } catch (const std::exception&) {
    }
    return 0;
}
