#include "app/layers/LayerHelpers.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/entities/images/OdDbRasterImage.h"
#include "solarsite/commands/SiteCommands.h"
#include "solarsite/dialogs/CTsGeoServiceDlg.h"
#include "solarsite/site/SiteGeoreference.h"
#include "solarsite/site/SiteLookups.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/dialogs/WaitCursor.h"
#include "toolkit/settings/CRegistryHelper.h"
#include "view/ActiveView.h"

#include <QScopeGuard>

namespace {

constexpr int kMapLayerColour = 253;
constexpr int kParcelLayerColour = 254;

/// The commune and its zones; a service that fails is reported, and leaves the texts empty.
SiteGeoreference lookUpSite(const MapCapture& capture)
{
    SiteGeoreference site{.latitude = capture.centreLat, .longitude = capture.centreLng};
    const WaitCursor wait;
    try {
        const Commune commune = ReverseGeocode(capture.centreLat, capture.centreLng);
        site.communeCode = commune.code;
        site.address = commune.label;
    } catch (const std::exception& error) {
        ShowErrorBox(QString("La commune du site n'a pas pu être trouvée : %1").arg(failureText(error)));
    }
    ClimateZones zones;
    if (LookupClimateZones(site.communeCode, zones)) {
        site.snowZone = zones.snow;
        site.windRegion = zones.wind;
        site.seismicZone = zones.seismic;
    }
    return site;
}

void georeference(OdDbDatabase& database, OdDbObjectId image, const char* layer, int colour,
                  const SiteGeoreference& site)
{
    const auto picture = image.safeOpenForWrite<OdDbRasterImage>();
    picture->setLayer(GetOrCreateLayer(database, layer, colour, true));
    picture->setXData(kSiteApplication, site.toXData());
}

} // namespace

void TsCmd::CTsSolarIgnMap::run(CTsCommandCommon& command)
{
    const auto prompt = qScopeGuard([&] {
        ShowMessageBarHighlighted("\n >");
        command.Print("\n");
        command.SetPointCursor();
    });
    CTsGeoServiceDlg dialog(command.database(), command.GetCurrentSpaceId());
    dialog.exec();
    if (!dialog.isCaptured())
        return;
    const MapCapture& capture = dialog.capture();
    const SiteGeoreference site = lookUpSite(capture);

    try {
        georeference(command.database(), capture.mapImage, kMapLayer, kMapLayerColour, site);
        if (capture.parcelImage)
            georeference(command.database(), capture.parcelImage, kParcelLayer, kParcelLayerColour, site);
    } catch (const OdError& error) {
        ShowErrorBox(error.description());
    }

    const bool isGeoreferenced = CRegistryHelper(CRegistryHelper::kSolarKey).ReadInt("isGeoreference", 1) != 0;
    if (!isGeoreferenced) {
        const auto map = capture.mapImage.safeOpen<OdDbRasterImage>();
        const OdGeVector3d size = map->widthVector() + map->heightVector();
        const OdGeMatrix3d toCentre =
            OdGeMatrix3d::translation(OdGePoint3d(-size.x / 2, -size.y / 2, 0) - map->origin());
        capture.mapImage.safeOpenForWrite<OdDbRasterImage>()->transformBy(toCentre);
        if (capture.parcelImage)
            capture.parcelImage.safeOpenForWrite<OdDbRasterImage>()->transformBy(toCentre);
    }
    const OdGeExtents3d extents = capture.mapImage.safeOpen<OdDbRasterImage>()->getGeomExtents();
    ZoomActiveViewToWindow(extents.min, extents.max);
    RefreshLayerPane();
}
