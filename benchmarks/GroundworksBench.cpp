// A ground-works site of many fans and boreholes in the running program: what a pan costs, and that it draws no
// entity's world geometry again. Only the labels, which face the screen, follow the view.
#include "Bench.h"
#include "BenchProgram.h"
#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CForageEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"

namespace {

constexpr int kArrays = 50;
constexpr int kFansPerArray = 10;
constexpr int kBoreholesPerFan = 40;
/// Metres between fan arrays, and between the fans of an array.
constexpr double kArraySpacing = 40;
constexpr double kFanSpacing = 3;

int worldDrawings = 0;

/// They count their world drawings, and are drawn as the classes they derive from.
class CountedFan final : public CAureoleEntity {
public:
    bool subWorldDraw(OdGiWorldDraw& sink) const override
    {
        ++worldDrawings;
        return CAureoleEntity::subWorldDraw(sink);
    }
};

class CountedBorehole final : public CForageEntity {
public:
    bool subWorldDraw(OdGiWorldDraw& sink) const override
    {
        ++worldDrawings;
        return CForageEntity::subWorldDraw(sink);
    }
};

/// Fan arrays in a row, each with its fans side by side and each fan with its boreholes spread over it, labelled
/// and drilled, as a site's design tools deliver them.
void addSite(OdDbDatabase& drawing)
{
    const auto modelSpace = drawing.getModelSpaceId().safeOpenForWrite<OdDbBlockTableRecord>();
    for (int a = 0; a < kArrays; ++a) {
        const OdGePoint3d origin{a * kArraySpacing, 0, 0};
        const auto array = CReseauAureolesEntity::createObject();
        array->setPosition(origin);
        array->setNormal(OdGeVector3d::kYAxis);
        array->setTextString(QString("R%1").arg(a));
        array->setShortName(QString("R%1").arg(a));
        modelSpace->appendOdDbEntity(array);
        for (int f = 0; f < kFansPerArray; ++f) {
            const OdGePoint3d pivot = origin + OdGeVector3d{0, f * kFanSpacing, 0};
            const auto fan = OdSmartPtr<CountedFan>(new CountedFan);
            fan->setStartPoint(pivot);
            fan->setEndPoint(pivot + OdGeVector3d{10, 0, -25});
            fan->setTargetFarPoint(pivot + OdGeVector3d{8, 0, -20});
            fan->setFanArrayHandle(array->handle());
            fan->setShortName(QString("A%1-%2").arg(a).arg(f));
            fan->setDistanceBetweenFans(kFanSpacing);
            fan->setRectangleSizeY(1);
            fan->setShowLabel(true);
            modelSpace->appendOdDbEntity(fan);
            for (int b = 0; b < kBoreholesPerFan; ++b) {
                const double spread = double(b) / kBoreholesPerFan - 0.5;
                const auto borehole = OdSmartPtr<CountedBorehole>(new CountedBorehole);
                const OdGePoint3d top = pivot + OdGeVector3d{0, 0, -1};
                const OdGePoint3d bottom = pivot + OdGeVector3d{30 * spread, 0, -25};
                borehole->setStartPoint(top);
                borehole->setEndPoint(bottom);
                borehole->setRigPoint(top);
                borehole->setDrillPoint(bottom);
                borehole->setFanHandle(fan->handle());
                borehole->setShortName(QString("F%1").arg(b));
                borehole->setDiameter(0.2);
                borehole->setAnchorLength(1);
                borehole->setStatus(CForageEntity::kDrilled3d);
                borehole->setShowLabel(true);
                borehole->setSleeveRecords({{bottom + (top - bottom) * 0.25, 5, {0.5, 0.5, 0.4, 0.4}},
                                            {bottom + (top - bottom) * 0.5, 12, {0.6, 0.6, 0.5, 0.5}}});
                modelSpace->appendOdDbEntity(borehole);
            }
        }
    }
}

} // namespace

BENCHMARK(groundworks)
{
    BenchProgram program;
    program.run("new");
    addSite(program.app().activeDocument()->database());
    const double shown = program.secondsOf("type _ZOOM e \nwait 0");
    report(QString("world drawings of %1 fans and %2 boreholes, shown once")
               .arg(kArrays * kFansPerArray)
               .arg(kArrays * kFansPerArray * kBoreholesPerFan),
           worldDrawings, kArrays * kFansPerArray * (1 + kBoreholesPerFan), "");
    reportTime("showing them", shown, 2.0);

    worldDrawings = 0;
    const double panned = program.secondsOf("drag 500,-10 700,-10 Middle\nwait 0");
    report("world drawings redone by a pan", worldDrawings, 0, "");
    reportTime("a pan over them, labels redrawn", panned, 0.5);
}
