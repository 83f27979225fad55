// Where the site is and what the regulations say of it: the extended data "SUNPLOT" that the map command writes on
// the map and parcel pictures, and that the yield command reads back from the picture on "SUNPLOT_MAP". Two reals,
// latitude then longitude in degrees, and five texts, taken by position.
#pragma once

#include "drawing/database/filing/OdResBuf.h"

#include <QString>

#include <vector>

class OdDbDatabase;
class OdDbObject;

inline constexpr const char* kSiteApplication = "SUNPLOT";
inline constexpr const char* kMapLayer = "SUNPLOT_MAP";
inline constexpr const char* kParcelLayer = "SUNPLOT_PARCEL";

struct SiteGeoreference {
    QString layer;
    double latitude = 0;
    double longitude = 0;
    QString communeCode;
    QString address;
    QString snowZone;
    QString windRegion;
    QString seismicZone;

    /// Without the application's name, which setXData adds.
    OdResBufList toXData() const;
};

/// False unless the object's data of "SUNPLOT" is exactly two reals and five texts.
bool ReadSiteGeoreference(const OdDbObject& image, SiteGeoreference& record);
/// Of every raster image on that layer (the case counts), in every block, in the order of the block table.
std::vector<SiteGeoreference> CollectSiteGeoreferences(const OdDbDatabase& database, const QString& layer);
