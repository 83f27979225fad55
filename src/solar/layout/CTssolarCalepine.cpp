/*
 * Turns the stored settings and a picked contour into modules in model space. Run() computes all
 * the corners in a frame laid on the roof before it touches the drawing, since that is where
 * unsuitable settings are refused. It then clears away earlier modules that no longer fit, adds
 * the new ones, numbers them, records the layout points and reports the totals. The next free
 * label is stored last.
 */
#include "solar/layout/CTssolarCalepine.h"

#include "app/text/FormatText.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "solar/CModuleEntity.h"
#include "solar/SolarLayers.h"
#include "solar/layout/ContourPoints.h"
#include "solar/layout/PlacementSteps.h"
#include "solar/settings/SolarSettings.h"
#include "toolkit/dialogs/MessageBox.h"

#include <algorithm>
#include <climits>

namespace {

/// A little more than a quarter turn. The layouts of existing drawings were made with it.
constexpr double kLandscapeTurn = 1.5707963271535559;
constexpr double kHeightAboveRoof = 50;
// Length of the aim when no usable second point is given. It also sets how far from the base point
// the recorded second point lies.
constexpr double kDefaultReach = 1e6;

/// In the contour's plane, wherever the two points were picked.
struct LayoutFrame {
    OdGeMatrix3d toWorld;
    OdGePoint3d secondPoint;
};

// The origin is the base point, brought into the contour's plane, with x towards the second point
// and y a quarter turn to the left of it. A reach of (3, 4) gives x = (0.6, 0.8) and y = (-0.8,
// 0.6).
LayoutFrame frameOf(const CTssolarCalepine& layout, const OdDbPolyline& contour)
{
    const OdGeMatrix3d planeToWorld = contourPlaneToWorld(contour);
    const OdGeMatrix3d worldToPlane = planeToWorld.inverse();
    // Going to 2D drops the height of the picked point above or below the plane.
    const OdGePoint2d base = (worldToPlane * layout.basePoint).convert2d();
    const OdGeVector3d aim =
        layout.secondPoint ? *layout.secondPoint - layout.basePoint : OdGeVector3d::kXAxis * kDefaultReach;
    OdGeVector2d reach = (worldToPlane * aim).convert2d();
    // Happens when both points coincide in the plane, or when the aim is perpendicular to it.
    // There is no direction to normalize then, so the plane's own X is taken.
    if (reach.isZeroLength())
        reach = {kDefaultReach, 0};
    const OdGeVector2d x = reach.normal();
    return {planeToWorld * OdGeMatrix3d::coordSystem(base.atHeight(), {x.x, x.y, 0}, {-x.y, x.x, 0}, {0, 0, 1}),
            planeToWorld * (base + reach).atHeight()};
}

// The module is made at the origin of its own coordinates; addModules() moves it to its place.
OdSmartPtr<CModuleEntity> newModule(const CTssolarCalepine& layout, const OdDbDatabase& database)
{
    const auto module = CModuleEntity::createObject();
    module->setDatabaseDefaults(database);
    module->SetLongueur(layout.grid.longueur);
    module->SetLargeur(layout.grid.largeur);
    module->SetGapX(layout.grid.gapX);
    module->SetGapY(layout.grid.gapY);
    module->SetInclinaison(layout.grid.tilt());
    module->SetPortrait(layout.grid.isPortrait);
    module->SetModuleName(layout.moduleName);
    module->SetLongueurText(layout.longueurText);
    module->SetLargeurText(layout.largeurText);
    module->SetHauteur(layout.hauteur);
    return module;
}

// With a longueur of 1700 and a largeur of 1000, the turn brings a landscape module to x from
// -1700 to 0, and the shift by 1700 brings it back to 0 to 1700, where its cell lies.
void addModules(const CTssolarCalepine& layout, const OdGePoint2dArray& corners, const OdGeMatrix3d& frameToWorld,
                OdDbDatabase& database)
{
    // A landscape module is turned about its first corner, which thus comes to the right of its cell.
    const OdGeMatrix3d inCell = layout.grid.isPortrait
                                    ? OdGeMatrix3d()
                                    : OdGeMatrix3d::translation({layout.grid.longueur, 0, 0}) *
                                          OdGeMatrix3d::rotation(kLandscapeTurn, OdGeVector3d::kZAxis);
    const auto modelSpace = database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    const OdDbObjectId layerId = SolarLayers::kModules.in(database);
    for (const OdGePoint2d& corner : corners) {
        const auto module = newModule(layout, database);
        // Read from right to left: the module is turned within its cell, moved to its corner in
        // the frame, and then taken to the world.
        module->transformBy(frameToWorld * OdGeMatrix3d::translation(corner.atHeight().asVector()) * inCell);
        module->setLayer(layerId);
        modelSpace->appendOdDbEntity(module);
    }
}

} // namespace

CTssolarCalepine CTssolarCalepine::fromSettings()
{
    using namespace SolarSettings;
    CTssolarCalepine layout;
    ModuleGrid& grid = layout.grid;
    grid.longueur = kLongueur.read();
    grid.largeur = kLargeur.read();
    grid.gapX = kGapX.read();
    grid.gapY = kGapY.read();
    grid.isPortrait = kIsPortrait.read();
    grid.isCentre = kIsCentre.read();
    // Limited before the conversion, because a double outside the range of int has no defined
    // result. 0 means no limit, and anything below -1 becomes -1, with which no module is placed.
    grid.moduleMax = int(std::fmin(std::fmax(kModuleMax.read(), -1), INT_MAX));
    // Without islands the member stays empty, and the grid has no walkways. The settings are in
    // metres and the grid in millimetres.
    if (kIsIlotage.read()) {
        grid.islands = {kLengthIlotage.read() * kMillimetresPerMetre, kLargIlotage.read() * kMillimetresPerMetre,
                        kEspaceIlotage.read() * kMillimetresPerMetre};
    }
    layout.moduleName = kModule.read();
    layout.longueurText = FormatText("%f", grid.longueur);
    layout.largeurText = FormatText("%f", grid.largeur);
    // A roof at 6 m gives 6 * 1000 + 50 = 6050.
    layout.hauteur = kHauteurToitures.read() * kMillimetresPerMetre + kHeightAboveRoof;
    return layout;
}

void CTssolarCalepine::Run(OdDbDatabase& database) const
{
    // Opening as a flat polyline fails for other entities too, such as the 3D polylines that the
    // contour prompt accepts. The validity of the id then decides which message is given.
    const auto contour = contourId.open<OdDbPolyline>();
    if (!contour) {
        throw OdError(eInvalidInput,
                      contourId.isValid() ? "Le contour doit être une polyligne 2D." : "Aucun contour selectionné !");
    }
    const LayoutFrame frame = frameOf(*this, *contour);
    // layOutModules() only ever sets this to true, so it must start as false.
    bool isCutByLimit = false;
    const OdGePoint2dArray corners =
        layOutModules(grid, roofShapeOf(database, *contour, frame.toWorld.inverse()), &isCutByLimit);

    // These three run before addModules(), so they concern only the modules of earlier layouts.
    // The new corners have already passed the tests in layOutModules().
    KeepModulesInRoof(database, *contour);
    RemoveModulesOnRoofMargin(database, *contour);
    RemoveModulesInSafetyZones(database);
    addModules(*this, corners, frame.toWorld, database);
    // Comes after the adding, so that the new modules get numbers as well.
    const QString nextLabel = NumberModulesInContour(database, *contour, label);
    SetLayoutPointsInContour(database, frame.secondPoint, frame.toWorld.origin(), *contour);

    // Summed over the contour and not over `corners`, so earlier modules that stayed are included.
    // The report divides the area by 1e6 to go from square millimetres to square metres.
    const ModuleTotals totals = SumModulesInContour(database, *contour);
    QString report =
        FormatText("%d Modules implantés:\n Puissance Nominale Total = %0.0f Kw\npour une surface de : %0.0f m²",
                   totals.count, totals.power / 1e3, totals.area / 1e6);
    // The roof had room for more: a count that stops at the limit must not pass for a full roof.
    if (isCutByLimit)
        report += FormatText("\nLimite « Nb Module Max. » de %d modules atteinte : la toiture en recevrait davantage.",
                             std::max(grid.moduleMax, 0));
    ShowMessageBox(report);
    SolarSettings::kLabel.write(nextLabel);
}
