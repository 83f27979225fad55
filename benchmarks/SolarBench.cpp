// Laying out a large roof among many safety zones in the running program, and the frame that shows it.
#include "Bench.h"
#include "BenchProgram.h"
#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "solar/CModuleEntity.h"
#include "solar/SolarLayers.h"
#include "solar/settings/SolarSettings.h"

#include <random>

namespace {

// Drawing units are millimetres: the roof is 200 by 100 m and a zone 1.5 m square.
constexpr double kRoofLength = 200'000;
constexpr double kRoofWidth = 100'000;
constexpr int kZones = 200;
constexpr double kZoneSide = 1500;

/// Squares scattered over the roof, as the safety-zone command leaves them.
void addSafetyZones(OdDbDatabase& drawing)
{
    std::mt19937 random(7);
    // The corner is the lowest x and y of its square, so the range stops one side short of the
    // roof's edge: at x = 198,500 the square ends at 200,000. Zones may overlap one another.
    std::uniform_real_distribution<double> alongX(0, kRoofLength - kZoneSide);
    std::uniform_real_distribution<double> alongY(0, kRoofWidth - kZoneSide);
    const OdDbObjectId layer = SolarLayers::kSafetyZones.in(drawing);
    const auto modelSpace = drawing.getModelSpaceId().safeOpenForWrite<OdDbBlockTableRecord>();
    for (int i = 0; i < kZones; ++i) {
        const OdGePoint2d corner{alongX(random), alongY(random)};
        const auto zone = OdDbPolyline::createObject();
        // The defaults come before the layer, since they set the layer too and would replace the
        // one chosen here.
        zone->setDatabaseDefaults(drawing);
        zone->setLayer(layer);
        // The first offset names its type because the loop deduces the list's element type from
        // it. The four run round the square, and closing the polyline adds the last side.
        for (const OdGeVector2d& offset : {OdGeVector2d{0, 0}, {kZoneSide, 0}, {kZoneSide, kZoneSide}, {0, kZoneSide}})
            zone->appendVertex(corner + offset);
        zone->setClosed(true);
        modelSpace->appendOdDbEntity(zone);
    }
}

} // namespace

BENCHMARK(solar)
{
    BenchProgram program;
    program.run("new");
    OdDbDatabase& drawing = program.app().activeDocument()->database();
    // Without a limit, and the user's own limit back afterwards.
    const double moduleMax = SolarSettings::kModuleMax.read();
    SolarSettings::kModuleMax.write(0);
    addSafetyZones(drawing);
    // The window leaves 1,000 units around the roof, so all of it is in view when the result is
    // drawn.
    program.run("type _ZOOM w -1000,-1000 201000,101000");

    const double seconds = program.secondsOf("type _TSSOLARTOITURERECTANGLE 0,0 200000,0 0,100000\nwait 0");
    SolarSettings::kModuleMax.write(moduleMax);
    // Counted after the timing, so that the walk through model space is not part of it.
    const auto modules = drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<CModuleEntity>();
    reportTime(QString("laying out a roof of 200 by 100 m (%1 modules) among %2 safety zones, and showing it")
                   .arg(modules.size())
                   .arg(kZones),
               seconds, 1.0);
}
