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
    read.address = remainder.contains(':') ? cut(remainder, ':').second : remainder;
    return read;
}

QString SitePlanExtent::lowerLeftText() const
{
    return QString::asprintf(" %g,%g", lowerLeftLat, lowerLeftLng);
}

QString SitePlanExtent::upperRightText() const
{
    return QString::asprintf("%g,%g", upperRightLat, upperRightLng);
}

SitePlanExtent sitePlanExtent(double latitude, double longitude, const QString& address)
{
    SitePlanExtent extent;
    const qsizetype zoomAt = address.indexOf("&zoom=");
    if (zoomAt >= 0)
        extent.zoom = address.mid(zoomAt + 6).section('&', 0, 0).toInt();
    const double metresPerPixel = std::cos(latitude * kDegree) * kEquatorMetresPerPixel / std::pow(2, extent.zoom);
    const double half = kHalfPicture * metresPerPixel;
    const double halfLat = half / kMetresPerDegree;
    const double halfLng = half / (std::cos(latitude * kDegree) * kMetresPerDegree);
    extent.lowerLeftLat = latitude - halfLat;
    extent.lowerLeftLng = longitude - halfLng;
    extent.upperRightLat = latitude + halfLat;
    extent.upperRightLng = longitude + halfLng;

    const double dLat = (extent.upperRightLat - extent.lowerLeftLat) * kDegree;
    const double dLng = (extent.upperRightLng - extent.lowerLeftLng) * kDegree;
    const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(extent.upperRightLat * kDegree) *
                                                           std::cos(extent.lowerLeftLat * kDegree) *
                                                           std::pow(std::sin(dLng / 2), 2);
    extent.diagonal = 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * kEarthRadius;
    extent.side = extent.diagonal / std::sqrt(2.0);
    return extent;
}
