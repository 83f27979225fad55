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

float power(float base, int exponent)
{
    return std::pow(base, static_cast<float>(exponent));
}

/// The length of the meridian from the equator.
float meridianArc(float phi)
{
    constexpr float n = (kSemiMajorAxis - kSemiMinorAxis) / (kSemiMajorAxis + kSemiMinorAxis);
    const float alpha = (kSemiMajorAxis + kSemiMinorAxis) / 2 * (1.0 + power(n, 2) / 4.0 + power(n, 4) / 64.0);
    const float beta = -3.0 * n / 2 + 9.0 * power(n, 3) / 16 - 3.0 * power(n, 5) / 32;
    const float gamma = 15.0 * power(n, 2) / 16 - 15.0 * power(n, 4) / 32;
    const float delta = -35.0 * power(n, 3) / 48 + 105.0 * power(n, 5) / 256;
    const float epsilon = 315.0 * power(n, 4) / 512;
    return alpha * (phi + beta * std::sin(2 * phi) + gamma * std::sin(4 * phi) + delta * std::sin(6 * phi) +
                    epsilon * std::sin(8 * phi));
}

} // namespace

MercatorPoint ProjectTransverseMercator(float phi, float lambda, float lambda0)
{
    const float a2 = power(kSemiMajorAxis, 2);
    const float b2 = power(kSemiMinorAxis, 2);
    const float c = std::cos(phi);
    const float t = std::tan(phi);
    const float t2 = t * t;
    const float t4 = t2 * t2;
    const float t6 = t4 * t2;
    const float nu2 = (a2 - b2) / b2 * c * c;
    const double radius = a2 / (kSemiMinorAxis * std::sqrt(1 + nu2));
    const auto term = [&](int order) { return radius * power(c, order) * power(lambda - lambda0, order); };

    const double x = term(1) + term(3) / 6 * (1 - t2 + nu2) +
                     term(5) / 120 * (5 - 18 * t2 + t4 + 14 * nu2 - 58 * t2 * nu2) +
                     term(7) / 5040 * (61 - 479 * t2 + 179 * t4 - t6);
    const double y = meridianArc(phi) + t * (term(2) / 2 + term(4) / 24 * (5 - t2 + 9 * nu2 + 4 * nu2 * nu2) +
                                             term(6) / 720 * (61 - 58 * t2 + t4 + 270 * nu2 - 330 * t2 * nu2) +
                                             term(8) / 40320 * (1385 - 3111 * t2 + 543 * t4 - t6));
    return {static_cast<float>(x), static_cast<float>(y)};
}

UtmPosition LatLonToUtm(float latitude, float longitude, int zone)
{
    if (zone < 1 || zone > kZoneCount) {
        // Beyond 180° a longitude has gone round the earth. One that is no number gets the first zone.
        const double turned = std::abs(longitude) <= 180 ? double(longitude) : std::remainder(double(longitude), 360.0);
        const auto zonesFromDateLine = static_cast<float>((turned + 180.0) / kZoneWidth);
        zone = std::isfinite(zonesFromDateLine) ? static_cast<int>(std::lround(std::floor(zonesFromDateLine))) + 1 : 1;
    }
    const int centralMeridian = zone * kZoneWidth - 183;
    const MercatorPoint point =
        ProjectTransverseMercator(toRadians(latitude), toRadians(longitude), toRadians(centralMeridian));

    const float easting = point.x * kScaleFactor + kFalseEasting;
    const float northing = point.y * kScaleFactor;
    return {zone, easting, northing < 0 ? static_cast<float>(northing + kFalseNorthing) : northing};
}
