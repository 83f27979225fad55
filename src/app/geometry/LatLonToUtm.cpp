/*
 * Projects a position onto the transverse Mercator plane and then moves it into a UTM zone.
 * `LatLonToUtm` settles the zone, derives its central meridian and passes radians to
 * `ProjectTransverseMercator`, whose result gets the scale factor and the false origins.
 * `meridianArc` supplies the northing on the central meridian, and the series terms correct for
 * the distance from it.
 */
#include "app/geometry/LatLonToUtm.h"

#include "drawing/geometry/OdGeTol.h"

#include <cmath>

namespace {

constexpr double kSemiMajorAxis = 6378137;
constexpr double kSemiMinorAxis = 6356752.314;
constexpr double kScaleFactor = 0.9996;
constexpr double kFalseEasting = 500000;
constexpr double kFalseNorthing = 10000000;
constexpr int kZoneCount = 60;
constexpr int kZoneWidth = 6;

/// The length of the meridian from the equator.
double meridianArc(double phi)
{
    constexpr double n = (kSemiMajorAxis - kSemiMinorAxis) / (kSemiMajorAxis + kSemiMinorAxis);
    constexpr double n2 = n * n;
    constexpr double n3 = n2 * n;
    constexpr double n4 = n3 * n;
    constexpr double n5 = n4 * n;
    constexpr double alpha = (kSemiMajorAxis + kSemiMinorAxis) / 2 * (1 + n2 / 4 + n4 / 64);
    constexpr double beta = -3 * n / 2 + 9 * n3 / 16 - 3 * n5 / 32;
    constexpr double gamma = 15 * n2 / 16 - 15 * n4 / 32;
    constexpr double delta = -35 * n3 / 48 + 105 * n5 / 256;
    constexpr double epsilon = 315 * n4 / 512;
    // At the pole the sines vanish, which leaves `alpha` times π/2, about 10,001,966 metres.
    return alpha * (phi + beta * std::sin(2 * phi) + gamma * std::sin(4 * phi) + delta * std::sin(6 * phi) +
                    epsilon * std::sin(8 * phi));
}

} // namespace

MercatorPoint ProjectTransverseMercator(double phi, double lambda, double lambda0)
{
    constexpr double a2 = kSemiMajorAxis * kSemiMajorAxis;
    constexpr double b2 = kSemiMinorAxis * kSemiMinorAxis;
    const double c = std::cos(phi);
    const double t = std::tan(phi);
    const double t2 = t * t;
    const double t4 = t2 * t2;
    const double t6 = t4 * t2;
    const double nu2 = (a2 - b2) / b2 * c * c;
    // The radius of curvature in the prime vertical at this latitude.
    const double radius = a2 / (kSemiMinorAxis * std::sqrt(1 + nu2));
    const double l = lambda - lambda0;
    // Carries the longitude into both series. x takes the odd orders and so changes sign across
    // the central meridian; y takes the even ones and does not. On the meridian itself the terms
    // are zero, which leaves x = 0 and the bare arc.
    const auto term = [&](int order) { return radius * std::pow(c * l, order); };

    const double x = term(1) + term(3) / 6 * (1 - t2 + nu2) +
                     term(5) / 120 * (5 - 18 * t2 + t4 + 14 * nu2 - 58 * t2 * nu2) +
                     term(7) / 5040 * (61 - 479 * t2 + 179 * t4 - t6);
    const double y = meridianArc(phi) + t * (term(2) / 2 + term(4) / 24 * (5 - t2 + 9 * nu2 + 4 * nu2 * nu2) +
                                             term(6) / 720 * (61 - 58 * t2 + t4 + 270 * nu2 - 330 * t2 * nu2) +
                                             term(8) / 40320 * (1385 - 3111 * t2 + 543 * t4 - t6));
    return {x, y};
}

UtmPosition LatLonToUtm(double latitude, double longitude, int zone)
{
    // A valid zone from the caller is kept even when the longitude lies in another.
    if (zone < 1 || zone > kZoneCount) {
        // Beyond 180° a longitude has gone round the earth. One that is no number gets the first zone.
        const double turned = std::abs(longitude) <= 180 ? longitude : std::remainder(longitude, 360.0);
        // For 2.35° this is floor(182.35 / 6) = 30, which gives zone 31 with its central meridian
        // at 3°.
        const double zonesFromDateLine = std::floor((turned + 180) / kZoneWidth);
        // Tested before the cast, because converting NaN to int is undefined.
        zone = std::isfinite(zonesFromDateLine) ? static_cast<int>(zonesFromDateLine) + 1 : 1;
    }
    const int centralMeridian = zone * kZoneWidth - 183;
    const MercatorPoint point =
        ProjectTransverseMercator(toRadians(latitude), toRadians(longitude), toRadians(centralMeridian));

    const double easting = point.x * kScaleFactor + kFalseEasting;
    const double northing = point.y * kScaleFactor;
    // A scaled northing of -1 becomes 9,999,999, while one on or north of the equator is left as
    // it is.
    return {zone, easting, northing < 0 ? northing + kFalseNorthing : northing};
}
