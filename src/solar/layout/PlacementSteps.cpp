/*
 * Selects modules of model space by how their footprints lie against a contour, its margins or the
 * safety zones, and then moves them to a layer, erases, numbers, tilts or sums them. Footprints
 * and outlines are first brought into one 2D frame, where PlaneArea compares them. Two selections
 * feed most of the operations: modulesInside for those wholly on the roof, and modulesTouching for
 * those that reach over its edge as well. Modules are held as const and reopened through their ids
 * when they have to change.
 */
#include "solar/layout/PlacementSteps.h"

#include "app/text/IncrementLabel.h"
#include "app/text/NumberText.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/geometry/polygons/Polygon.h"
#include "solar/CModuleEntity.h"
#include "solar/SolarLayers.h"
#include "solar/layout/ContourPoints.h"

namespace {

using Footprint = std::array<OdGePoint2d, 4>;
using Modules = std::vector<OdSmartPtr<const CModuleEntity>>;

template <class Entity>
std::vector<OdSmartPtr<const Entity>> inModelSpace(const OdDbDatabase& database)
{
    // The result is a list of its own, so callers can erase entities while they walk through it.
    return database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<Entity>();
}

std::vector<OdGePoint2dArray> outlinesOn(const SolarLayer& layer, const OdDbDatabase& database,
                                         const OdGeMatrix3d& worldToPlane)
{
    std::vector<OdGePoint2dArray> outlines;
    for (const auto& polyline : inModelSpace<OdDbPolyline>(database)) {
        // Outlines are recognised by the name of their layer alone, so any polyline put on that
        // layer counts as one.
        if (polyline->layer() == QLatin1String(layer.name))
            outlines.push_back(contourPoints(*polyline, worldToPlane));
    }
    return outlines;
}

std::vector<PlaneArea> safetyZonesOf(const OdDbDatabase& database, const OdGeMatrix3d& worldToPlane)
{
    std::vector<PlaneArea> zones;
    // Each outline becomes an area of its own. As loops of a single area, two overlapping zones
    // would cancel out: a point in both lies in 2 loops, an even number, and would count as
    // outside.
    for (const OdGePoint2dArray& outline : outlinesOn(SolarLayers::kSafetyZones, database, worldToPlane))
        zones.emplace_back(std::vector(1, outline));
    return zones;
}

std::vector<PlaneArea> marginsOf(const OdDbDatabase& database, const OdDbPolyline& contour,
                                 const OdGeMatrix3d& worldToPlane)
{
    // The tolerance is applied twice: to the roof, so that a margin drawn flush with the contour
    // still belongs to it, and to each margin, so that a module flush with its edge still lies
    // inside.
    const PlaneArea roof = PlaneArea::withTolerance(contourPoints(contour, worldToPlane));
    std::vector<PlaneArea> margins;
    for (const OdGePoint2dArray& outline : outlinesOn(SolarLayers::kRoofMargins, database, worldToPlane)) {
        if (roof.contains(outline))
            margins.push_back(PlaneArea::withTolerance(outline));
    }
    return margins;
}

Footprint footprintOf(const CModuleEntity& module, const OdGeMatrix3d& worldToPlane)
{
    Footprint footprint;
    std::ranges::transform(module.footprint(), footprint.begin(),
                           [&](const OdGePoint3d& corner) { return (worldToPlane * corner).convert2d(); });
    return footprint;
}

template <class Test>
Modules modulesWhere(const OdDbDatabase& database, const OdDbPolyline& contour, Test test)
{
    // The test receives footprints in the frame made from the contour's normal, so whatever it
    // compares them with has to be in that same frame. Erasing from the list keeps the order of
    // those that remain.
    const OdGeMatrix3d worldToPlane = OdGeMatrix3d::worldToPlane(contour.normal());
    Modules modules = inModelSpace<CModuleEntity>(database);
    std::erase_if(modules, [&](const auto& module) { return !test(footprintOf(*module, worldToPlane)); });
    return modules;
}

Modules modulesInside(const OdDbDatabase& database, const OdDbPolyline& contour)
{
    // Grown by the tolerance, since contains refuses a footprint that touches the boundary and
    // would otherwise drop modules laid flush with the edge.
    const PlaneArea roof = PlaneArea::withTolerance(contourPoints(contour));
    return modulesWhere(database, contour, [&](const Footprint& footprint) { return roof.contains(footprint); });
}

Modules modulesTouching(const OdDbDatabase& database, const OdDbPolyline& contour)
{
    // Taken as drawn, without the tolerance: touches already accepts a footprint that lies against
    // the edge, and a grown contour would also take in modules up to one unit away.
    const PlaneArea roof(std::vector(1, contourPoints(contour)));
    return modulesWhere(database, contour,
                        [&](const Footprint& footprint) { return roof.touches(footprint, extentsOf(footprint)); });
}

OdSmartPtr<CModuleEntity> forWrite(const CModuleEntity& module)
{
    return module.objectId().safeOpenForWrite<CModuleEntity>();
}

} // namespace

RoofShape roofShapeOf(const OdDbDatabase& database, const OdDbPolyline& contour, const OdGeMatrix3d& worldToFrame)
{
    // The contour, margins and zones all get the same transform, so they can be compared with each
    // other directly.
    return {contourPoints(contour, worldToFrame), marginsOf(database, contour, worldToFrame),
            safetyZonesOf(database, worldToFrame)};
}

void KeepModulesInRoof(OdDbDatabase& database, const OdDbPolyline& contour)
{
    const OdDbObjectId layerId = SolarLayers::kModules.in(database);
    for (const auto& module : modulesInside(database, contour)) {
        // Modules already on the layer are not opened for writing, which leaves them unmodified.
        if (module->layerId() != layerId)
            forWrite(*module)->setLayer(layerId);
    }
}

void RemoveModulesOnRoofMargin(OdDbDatabase& database, const OdDbPolyline& contour)
{
    const OdGeMatrix3d worldToPlane = OdGeMatrix3d::worldToPlane(contour.normal());
    const std::vector<PlaneArea> margins = marginsOf(database, contour, worldToPlane);
    // A roof without margins sets no limit. Without this return, anyContains would be false for
    // each module, and all those on the roof would be erased.
    if (margins.empty())
        return;
    for (const auto& module : modulesInside(database, contour)) {
        // One margin has to hold the whole module; a module that lies partly in one and partly in
        // another is erased.
        if (!anyContains(margins, footprintOf(*module, worldToPlane)))
            module->objectId().erase();
    }
}

void RemoveModulesInSafetyZones(OdDbDatabase& database)
{
    // Starts empty, so the first module differs from it and the frame and zones are set before
    // they are used.
    std::optional<OdGeVector3d> lastNormal;
    OdGeMatrix3d worldToPlane;
    std::vector<PlaneArea> zones;
    for (const auto& module : inModelSpace<CModuleEntity>(database)) {
        // The modules of one layout follow each other, so the zones are seldom projected anew.
        if (const OdGeVector3d normal = module->GetMatrix().zAxis().normal(); normal != lastNormal) {
            lastNormal = normal;
            worldToPlane = OdGeMatrix3d::worldToPlane(normal);
            zones = safetyZonesOf(database, worldToPlane);
        }
        if (anyTouches(zones, footprintOf(*module, worldToPlane)))
            module->objectId().erase();
    }
}

void EraseModulesInContour(OdDbDatabase& database, const OdDbPolyline& contour)
{
    for (const auto& module : modulesInside(database, contour))
        module->objectId().erase();
}

QString NumberModulesInContour(OdDbDatabase& database, const OdDbPolyline& contour, QString label,
                               const std::optional<NumberingOrder>& order)
{
    // Without an order the list stays as it was selected; sorting changes only the sequence, not
    // which modules are numbered.
    Modules modules = modulesTouching(database, contour);
    if (order)
        sortForNumbering(modules, *order);
    for (const auto& module : modules) {
        // The label is stepped after it is used, so the one returned has not been given out: three
        // modules from "7" get 7, 8 and 9, and "10" comes back. If no module is found, the label
        // returns unchanged.
        forWrite(*module)->SetNumero(ParseInt(label));
        label = IncrementLabel(label);
    }
    return label;
}

void SetLayoutPointsInContour(OdDbDatabase& database, const OdGePoint3d& secondPoint, const OdGePoint3d& basePoint,
                              const OdDbPolyline& contour)
{
    for (const auto& module : modulesTouching(database, contour)) {
        const auto changed = forWrite(*module);
        changed->SetSecondPoint(secondPoint);
        changed->SetBasePoint(basePoint);
    }
}

ModuleTotals SumModulesInContour(const OdDbDatabase& database, const OdDbPolyline& contour)
{
    ModuleTotals totals;
    for (const auto& module : modulesTouching(database, contour)) {
        ++totals.count;
        totals.power += module->GetPun();
        // The sizes are held as text, so they are parsed before being multiplied: "1700" by "1000"
        // adds 1700000.
        totals.area += ParseDouble(module->GetLongueurText()) * ParseDouble(module->GetLargeurText());
    }
    return totals;
}
