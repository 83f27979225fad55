/*
 * Checks the roof settings, asks for an outline, and builds the roof from it in a fixed order:
 * outline, volume, margin, modules. Later steps lean on earlier ones, since the modules need the
 * outline's object id and the margin's first side. The tilt is read once and passed down, so that
 * the volume and the panels agree.
 */
#include "solar/commands/RoofCommands.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/entities/solids/ExFmBody.h"
#include "solar/RoofVolume.h"
#include "solar/commands/SiteOutlines.h"
#include "solar/layout/CTssolarCalepine.h"
#include "solar/layout/ContourPoints.h"
#include "solar/layout/OffsetCurves.h"

namespace {

constexpr int kRoofColor = 21;
constexpr double kEaveBelowRoofHeight = 50;
// Turns degrees into radians by division: 30 degrees give about 0.5236.
constexpr double kDegreesPerRadian = 57.2957795;
constexpr OdGeTol kSameDirection{.equalVector = 1e-5};

double roofTiltDegrees()
{
    const double degrees = SolarSettings::kInclinaisonToiture.read();
    checkTilt(degrees);
    return degrees;
}

/// In metres. The pane refuses what is no height, but an older setting may still be one.
double roofHeight()
{
    const double height = SolarSettings::kHauteurToitures.read();
    // The comparison is negated so that a NaN, which fails both tests, is refused as well.
    if (!(height >= SolarSettings::kLowestHeight && height <= SolarSettings::kHighestHeight))
        throw OdError(eInvalidInput, "La hauteur des toitures (« Hauteur » du volet photovoltaïque) doit être comprise "
                                     "entre 0,1 et 1000 m.");
    return height;
}

void addVolume(CTsCommandCommon& command, const OdDbPolyline& outline, double tiltDegrees)
{
    // The eave lies slightly under the height in the settings: a roof of 6 m gets its eave at
    // 5950.
    const double eaveHeight = roofHeight() * kMillimetresPerMetre - kEaveBelowRoofHeight;
    FacetModeler::Body body = roofVolume(outline.centerLine(), eaveHeight, tiltDegrees / kDegreesPerRadian);
    // An empty body adds no volume, but the caller goes on with the margin and the modules.
    if (body.isEmpty())
        return;
    body.transformBy(contourPlaneToWorld(outline));
    body.setColor(kRoofColor);
    const auto volume = command.NewEntity<ExFmBody>();
    volume->setBody(std::move(body));
    appendVolume(command, volume);
}

void addModules(OdDbDatabase& database, const OdDbPolyline& outline, const OdDbPolyline& margin, double tiltDegrees)
{
    CTssolarCalepine layout = CTssolarCalepine::fromSettings();
    layout.contourId = outline.objectId();
    layout.grid.tiltDegrees = tiltDegrees;
    // The first side of the margin sets where the rows start and, unless it is corrected below,
    // which way they run.
    layout.basePoint = margin.getPointAt(0);
    layout.secondPoint = margin.getPointAt(1);

    // The margin of a clockwise outline starts along another side, and panels tilted about that would cut the roof.
    const OdGeVector2d eave = eaveOf(outline.centerLine());
    // The eave is a direction in the outline's plane. It is turned into a world vector to be
    // comparable with the margin's points.
    const OdGeVector3d alongEave = outline.getEcs() * OdGeVector3d{eave.x, eave.y, 0};
    // A flat roof keeps the margin's direction, having no tilt axis to get wrong. On a tilted one
    // the base point stays and the second point moves, so that the rows follow the eave.
    if (tiltDegrees != 0 && !alongEave.isCodirectionalTo(*layout.secondPoint - layout.basePoint, kSameDirection))
        layout.secondPoint = layout.basePoint + alongEave;
    layout.Run(database);
}

void addRoof(CTsCommandCommon& command, const OdSmartPtr<OdDbPolyline>& outline, double tiltDegrees)
{
    OdDbDatabase& database = command.database();
    outline->setClosed(true);
    // Must come before the modules are laid out: the outline has no object id until it is in the
    // drawing.
    appendOnLayer(command, outline, SolarLayers::kRoofs);
    addVolume(command, *outline, tiltDegrees);
    // The minus sign puts the margin inside the outline.
    const OdDbObjectIdArray margins = OffsetCurves(database, *outline, SolarLayers::kRoofMargins.in(database),
                                                   -SolarSettings::kToitureSecurite.read());
    // When the offset yields several curves, the last one guides the layout. With none, or with
    // the automatic setting off, the roof stays without modules.
    if (!margins.empty() && SolarSettings::kIsAutomatique.read())
        addModules(database, *outline, *margins.back().safeOpen<OdDbPolyline>(), tiltDegrees);
}

} // namespace

void TsCmd::CTsSolarToitureRectangle::run(CTsCommandCommon& command)
{
    // Called for its check alone: a bad height throws before the user has drawn anything. The tilt
    // is read ahead of the drawing for the same reason.
    roofHeight();
    const double tiltDegrees = roofTiltDegrees();
    addRoof(command, askRectangle(command, "Entrez la Largeur du Batiment:"), tiltDegrees);
}

void TsCmd::CTsSolarToiturePolygone::run(CTsCommandCommon& command)
{
    roofHeight();
    const double tiltDegrees = roofTiltDegrees();
    if (const auto outline = askPolygon(command))
        addRoof(command, outline, tiltDegrees);
}
