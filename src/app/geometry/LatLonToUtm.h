// WGS84 latitude and longitude to Universal Transverse Mercator, by the classic series in the longitude from the
// central meridian. In double precision it is good to a millimetre within a zone; there are no special zones.
#pragma once

struct UtmPosition {
    int zone = 0;
    /// Metres.
    double easting = 0;
    double northing = 0;
};

/// Degrees. A zone outside 1 to 60 is taken from the longitude.
UtmPosition LatLonToUtm(double latitude, double longitude, int zone = 0);

struct MercatorPoint {
    double x = 0;
    double y = 0;
};

/// Radians; `lambda0` is the central meridian. Metres on the ellipsoid, before UTM's scale and false origins.
MercatorPoint ProjectTransverseMercator(double phi, double lambda, double lambda0);
