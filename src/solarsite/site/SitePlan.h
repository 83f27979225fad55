// The site-plan picture that the user picks in the page "cartes.html" in a web browser: the page copies to the
// clipboard "coordinate:LATITUDE;LONGITUDE;url:ADDRESS", where the address of a 640 × 640 picture centred on the site
// carries its zoom level as "&zoom=". The picture's ground extent follows from the latitude and the zoom.
#pragma once

#include <QString>

#include <optional>

struct SitePlanClipboard {
    QString latitude;
    QString longitude;
    QString address;
};

/// Nothing unless the text holds "coordinate:". A missing ";" gives an empty part.
std::optional<SitePlanClipboard> readSitePlanClipboard(const QString& text);

struct SitePlanExtent {
    double lowerLeftLat = 0;
    double lowerLeftLng = 0;
    double upperRightLat = 0;
    double upperRightLng = 0;
    int zoom = 0;
    /// Kilometres.
    double diagonal = 0;
    double side = 0;

    QString lowerLeftText() const;
    QString upperRightText() const;
};

/// The zooms of the page's map, whose pictures the address names: from the whole world to the finest photographs.
inline constexpr int kSitePlanMinZoom = 0;
inline constexpr int kSitePlanMaxZoom = 19;

/// The zoom of the address ("&zoom=17&..."); nothing when it has none, or one that is no whole number of the map's
/// range. Taking zoom 0 for a missing one would size the picture as the whole world.
std::optional<int> sitePlanZoom(const QString& address);
/// The refusal of an address without a usable zoom, for the user.
QString sitePlanZoomRefusal();

/// Of a picture of 640 × 640 pixels at that zoom.
SitePlanExtent sitePlanExtent(double latitude, double longitude, int zoom);
