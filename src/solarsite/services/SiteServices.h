// The web services of the site commands and the sources of the map pages. Each address is a setting of the
// photovoltaic workbench, whose default is the public service, and every request goes through httpGet: http and https
// only, certificates checked, bounded in time and size.
#pragma once

#include <QByteArray>
#include <QString>

struct SiteService {
    /// Its value under the photovoltaic settings.
    const char* setting;
    const char* defaultAddress;
    /// For the user, in messages.
    const char* description;

    /// Without a trailing "/".
    QString address() const;
};

inline constexpr SiteService kGeocodingService{"GeocodingService", "https://data.geopf.fr", "le service de géocodage"};
inline constexpr SiteService kIrradianceService{"IrradianceService", "https://power.larc.nasa.gov",
                                                "le service d'irradiation"};

// What the map pages show. The pages fill in "{z}", "{x}" and "{y}" for each tile, and the size of a picture.
inline constexpr SiteService kAerialTiles{
    "MapTiles",
    "https://data.geopf.fr/wmts?SERVICE=WMTS&REQUEST=GetTile&VERSION=1.0.0&LAYER=ORTHOIMAGERY.ORTHOPHOTOS"
    "&STYLE=normal&TILEMATRIXSET=PM&FORMAT=image/jpeg&TILEMATRIX={z}&TILEROW={y}&TILECOL={x}",
    "les photographies aériennes"};
inline constexpr SiteService kParcelTiles{
    "ParcelTiles",
    "https://data.geopf.fr/wmts?SERVICE=WMTS&REQUEST=GetTile&VERSION=1.0.0&LAYER=CADASTRALPARCELS.PARCELLAIRE_EXPRESS"
    "&STYLE=PCI%20vecteur&TILEMATRIXSET=PM&FORMAT=image/png&TILEMATRIX={z}&TILEROW={y}&TILECOL={x}",
    "le cadastre"};
inline constexpr SiteService kPlanPictures{
    "PlanPictures",
    "https://data.geopf.fr/wms-r?SERVICE=WMS&VERSION=1.3.0&REQUEST=GetMap&LAYERS=ORTHOIMAGERY.ORTHOPHOTOS&STYLES="
    "&CRS=EPSG:3857&FORMAT=image/jpeg&WIDTH=640&HEIGHT=640",
    "les images du plan de situation"};

/// The body of the answer to `path` (with its query) on the service. Throws OdError with a message for the user.
QByteArray requestFromService(const SiteService& service, const QString& path);
/// A picture that the user chose, by its full address. Throws OdError with a message for the user.
QByteArray downloadPicture(const QString& url);
