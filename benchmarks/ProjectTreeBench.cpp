// The project tree of a ground-works drawing of many fans and boreholes: how long it takes to fill.
#include "Bench.h"
#include "app/CTessarIVApp.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "groundworks/commands/CBrenvikTreeView.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CForageEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/model/ElementDatas.h"
#include "groundworks/model/QRTCustObjsBrenvikModule.h"

namespace {

constexpr int kZones = 10;
constexpr int kFanArraysPerZone = 5;
constexpr int kFansPerArray = 10;
constexpr int kBoreholesPerFan = 40;

/// Ten zones of five fan arrays of ten fans of forty boreholes: 500 fans and 20,000 boreholes.
OdDbDatabasePtr projectDrawing()
{
    const OdDbDatabasePtr drawing = createDrawing();
    const auto space = drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    for (int zone = 0; zone < kZones; ++zone) {
        // A zone is an ordinary line; what marks it as one is the `CZoneDatas` stored below in its
        // extension dictionary.
        auto outline = OdDbLine::createObject();
        outline->setEndPoint({100.0 * zone, 100, 0});
        // The zone joins the drawing before anything refers to it, since its handle comes from the
        // id returned here. The arrays and fans below follow the same order.
        const OdDbObjectId zoneId = space->appendOdDbEntity(outline);
        auto datas = CZoneDatas::createObject();
        datas->SetShortName(QString("Zone %1").arg(zone));
        zoneId.safeOpenForWrite()->createExtensionDictionary()->setAt(CZoneDatas::kKey, datas);
        for (int array = 0; array < kFanArraysPerZone; ++array) {
            auto fans = CReseauAureolesEntity::createObject();
            fans->setShortName(QString("R%1-%2").arg(zone).arg(array));
            fans->setZoneHandle(zoneId.handle());
            const OdDbHandle fansHandle = space->appendOdDbEntity(fans).handle();
            for (int fan = 0; fan < kFansPerArray; ++fan) {
                auto line = CAureoleEntity::createObject();
                line->setShortName(QString("A%1").arg(fan));
                line->setFanArrayHandle(fansHandle);
                // Zone 3, array 2 starts at x = 320. Arrays lie 10 apart and a zone's five span 40
                // of the 100 between zones, so none coincide.
                line->setStartPoint({100.0 * zone + 10 * array, 2.0 * fan, 0});
                line->setEndPoint({100.0 * zone + 10 * array, 2.0 * fan, -15});
                const OdDbHandle fanHandle = space->appendOdDbEntity(line).handle();
                for (int hole = 0; hole < kBoreholesPerFan; ++hole) {
                    auto borehole = CForageEntity::createObject();
                    // Names repeat from fan to fan, F0 to F39 in each. The handles set next tell
                    // which fan a borehole belongs to.
                    borehole->setShortName(QString("F%1").arg(hole));
                    borehole->setFanHandle(fanHandle);
                    borehole->setParentHandle(fanHandle);
                    borehole->setStartPoint({100.0 * zone + 10 * array, 2.0 * fan, 0});
                    // The ends spread over 0.2 * 39 = 7.8 at most, short of the next array at 10.
                    borehole->setEndPoint({100.0 * zone + 10 * array + 0.2 * hole, 2.0 * fan, -15});
                    space->appendOdDbEntity(borehole);
                }
            }
        }
    }
    return drawing;
}

} // namespace

BENCHMARK(projecttree)
{
    // Declared first and so destroyed last, after the pane and the drawing.
    const CTessarIVApp application;
    for (const OdRxClass* rxClass : groundworksClasses()) {
        // Classes that are registered already are passed over, and the rest are registered before
        // the drawing creates any of their objects.
        if (!rxClass->isRegistered())
            odrxRegisterClass(rxClass);
    }
    const OdDbDatabasePtr drawing = projectDrawing();
    CBrenvikTreeView pane;
    pane.setAttribute(Qt::WA_DontShowOnScreen);
    pane.resize(300, 900);
    pane.show();
    // Each of the three runs fills the same pane again and paints it into a pixmap, so the drawing
    // of the rows is timed too. The numbers in the label are plain text and must follow the
    // constants above.
    reportTime("project tree of 20,000 boreholes and 500 fans",
               secondsOf([&] { pane.FillTree(*drawing), pane.grab(); }, 3), 0.5);
    // Detached while both the pane and the drawing still exist. The pane, declared later, is then
    // destroyed first.
    pane.DetachReactors(*drawing);
}
