/*
 * Turns outlines into the curves that bound a layout, by offsetting them onto a layer that tells
 * their meaning. The sign of the distance picks the side: positive for zones round an obstacle,
 * negative for margins inside a roof. Two commands take outlines and distance from a dialog; the
 * third draws its own rectangle and reads the distance from the settings.
 */
#include "solar/commands/SafetyCommands.h"

#include "commands/framework/CTsCommandCommon.h"
#include "solar/commands/SiteOutlines.h"
#include "solar/dialogs/OffsetDialogs.h"
#include "solar/layout/OffsetCurves.h"

namespace {

constexpr int kSafetyVolumeColor = 12;

// The distance is signed and is passed on as it is. An empty selection does nothing, not even
// create the layer.
void offsetEach(OdDbDatabase& database, const OdDbSelectionSet& outlines, const SolarLayer& layer, double distance)
{
    for (const auto& outline : outlines.entities<OdDbPolyline>())
        OffsetCurves(database, *outline, layer.in(database), distance);
}

} // namespace

void TsCmd::CTsSolarSecurity::run(CTsCommandCommon& command)
{
    CTsSolarSecurityDialog dialog(command);
    if (dialog.exec() == QDialog::Accepted)
        offsetEach(command.database(), dialog.contours(), SolarLayers::kSafetyZones, dialog.distance());
}

void TsCmd::CTsSolarToiture::run(CTsCommandCommon& command)
{
    CTsSolarToitureDialog dialog(command);
    if (dialog.exec() == QDialog::Accepted)
        offsetEach(command.database(), dialog.contours(), SolarLayers::kRoofMargins, -dialog.distance());
}

void TsCmd::CTsSolarSecuriteRectangle::run(CTsCommandCommon& command)
{
    using namespace SolarSettings;
    OdDbDatabase& database = command.database();
    const auto outline = askRectangle(command, "Entrez la Largeur de la sécurité:");
    appendOnLayer(command, outline, SolarLayers::kSafetyOutlines);
    // The box starts at roof height, not on the ground: with roofs of 6 m its bottom lies at 6000
    // and its own height is added above that.
    appendBox(command, *outline, kHauteurToitures.read() * kMillimetresPerMetre, volumeHeight(kHauteurSecurites),
              kSafetyVolumeColor);
    OffsetCurves(database, *outline, SolarLayers::kSafetyZones.in(database), kSecuriteSecurites.read());
}
