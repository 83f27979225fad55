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

/// Of a picture of 640 × 640 pixels at the zoom of the address ("&zoom=17&...").
SitePlanExtent sitePlanExtent(double latitude, double longitude, const QString& address);
