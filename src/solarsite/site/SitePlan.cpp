/*
 * Works out which ground a site-plan picture covers. The clipboard text is cut into latitude,
 * longitude and address, the zoom is taken from the address, and latitude and zoom give the
 * corners and size. The parts stay texts here, so the caller converts the coordinates to numbers
 * and checks the zoom before asking for the extent.
 */
#include "solarsite/site/SitePlan.h"

#include <cmath>

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kDegree = kPi / 180;
constexpr double kEquatorMetresPerPixel = 156543.03392; // at zoom 0
constexpr double kHalfPicture = 320;                    // pixels
constexpr double kMetresPerDegree = 111111;
constexpr double kEarthRadius = 6371; // km

/// Before and after the first occurrence; without one, nothing before and the whole text after.
std::pair<QString, QString> cut(const QString& text, QChar at)
{
    const qsizetype index = text.indexOf(at);
    return index < 0 ? std::pair(QString(), text) : std::pair(text.left(index), text.mid(index + 1));
}

} // namespace

std::optional<SitePlanClipboard> readSitePlanClipboard(const QString& text)
{
    if (!text.contains("coordinate:"))
        return std::nullopt;
    SitePlanClipboard read;
    const QString afterMarker = cut(text, ':').second;
    const auto [latitude, rest] = cut(afterMarker, ';');
    const auto [longitude, remainder] = cut(rest, ';');
    read.latitude = latitude;
    read.longitude = longitude;
    // Cutting at the first colon removes "url" and keeps the colon of "https:".
    read.address = remainder.contains(':') ? cut(remainder, ':').second : remainder;
    return read;
}

QString SitePlanExtent::lowerLeftText() const
{
    // "%g" keeps six significant digits: 48.856613 is written 48.8566.
    return QString::asprintf(" %g,%g", lowerLeftLat, lowerLeftLng);
}

QString SitePlanExtent::upperRightText() const
{
    return QString::asprintf("%g,%g", upperRightLat, upperRightLng);
}

std::optional<int> sitePlanZoom(const QString& address)
{
    static const QLatin1StringView kZoom("&zoom=");
    const qsizetype at = address.indexOf(kZoom);
    if (at < 0)
        return std::nullopt;
    bool isNumber = false;
    // The number ends at the next "&" or at the end of the address: "&zoom=17&size=640" gives 17,
    // while "&zoom=17.5" is refused by toInt.
    const int zoom = address.mid(at + kZoom.size()).section('&', 0, 0).toInt(&isNumber);
    if (!isNumber || zoom < kSitePlanMinZoom || zoom > kSitePlanMaxZoom)
        return std::nullopt;
    return zoom;
}

QString sitePlanZoomRefusal()
{
    return QString("L'adresse de l'image doit donner son zoom, « &zoom= » suivi d'un nombre entier de %1 à %2 : "
                   "sans lui, la taille de l'image sur le terrain est inconnue. Aucune image n'est importée.")
        .arg(kSitePlanMinZoom)
        .arg(kSitePlanMaxZoom);
}

SitePlanExtent sitePlanExtent(double latitude, double longitude, int zoom)
{
    SitePlanExtent extent;
    extent.zoom = zoom;
    // A pixel covers less ground away from the equator, and half as much at each further zoom. At
    // zoom 17 it is 1.194 m at latitude 0 and 0.597 m at latitude 60.
    const double metresPerPixel = std::cos(latitude * kDegree) * kEquatorMetresPerPixel / std::pow(2, extent.zoom);
    const double half = kHalfPicture * metresPerPixel;
    const double halfLat = half / kMetresPerDegree;
    // A degree of longitude shrinks by the same cosine, which therefore cancels out: at zoom 17
    // this is about 0.00344° at any latitude short of the poles.
    const double halfLng = half / (std::cos(latitude * kDegree) * kMetresPerDegree);
    extent.lowerLeftLat = latitude - halfLat;
    extent.lowerLeftLng = longitude - halfLng;
    extent.upperRightLat = latitude + halfLat;
    extent.upperRightLng = longitude + halfLng;

    const double dLat = (extent.upperRightLat - extent.lowerLeftLat) * kDegree;
    const double dLng = (extent.upperRightLng - extent.lowerLeftLng) * kDegree;
    // The haversine formula between the two corners. At latitude 0 and zoom 17 the diagonal comes
    // to about 1.082 km.
    const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(extent.upperRightLat * kDegree) *
                                                           std::cos(extent.lowerLeftLat * kDegree) *
                                                           std::pow(std::sin(dLng / 2), 2);
    extent.diagonal = 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * kEarthRadius;
    // The picture is square, so its side is the diagonal over √2: 1.082 km gives 0.765 km.
    extent.side = extent.diagonal / std::sqrt(2.0);
    return extent;
}
