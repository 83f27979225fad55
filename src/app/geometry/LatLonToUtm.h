// WGS84 latitude and longitude to Universal Transverse Mercator. It works in single precision, so a northing is good to
// about half a metre; drawings already made with it depend on that rounding. There are no special zones.
#pragma once

struct UtmPosition {
    int zone = 0;
    /// Metres.
    float easting = 0;
    float northing = 0;
};

/// Degrees. A zone outside 1 to 60 is taken from the longitude.
UtmPosition LatLonToUtm(float latitude, float longitude, int zone = 0);

struct MercatorPoint {
    float x = 0;
    float y = 0;
};

/// Radians; `lambda0` is the central meridian. Metres on the ellipsoid, before UTM's scale and false origins.
MercatorPoint ProjectTransverseMercator(float phi, float lambda, float lambda0);
