// The web services of the site commands. Each address is a setting of the photovoltaic workbench, whose default is
// the public service, and every request goes through httpGet: http and https only, certificates checked, bounded in
// time and size.
#pragma once

#include <QByteArray>
#include <QString>

struct SiteService {
    /// Its value under the photovoltaic settings.
    const char* setting;
    const char* defaultAddress;
    /// For the user, in messages.
    const char* description;

    /// Scheme, host and perhaps a port, without a trailing "/".
    QString address() const;
};

inline constexpr SiteService kGeocodingService{"GeocodingService", "https://data.geopf.fr", "le service de géocodage"};
inline constexpr SiteService kIrradianceService{"IrradianceService", "https://power.larc.nasa.gov",
                                                "le service d'irradiation"};

/// The body of the answer to `path` (with its query) on the service. Throws OdError with a message for the user.
QByteArray requestFromService(const SiteService& service, const QString& path);
/// A picture that the user chose, by its full address. Throws OdError with a message for the user.
QByteArray downloadPicture(const QString& url);
