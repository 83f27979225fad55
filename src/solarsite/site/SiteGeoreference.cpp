/*
 * Converts the site's record to and from extended data, and gathers the records of a layer's
 * raster images. Writing and reading share nothing but the order of the seven items, so a change
 * to one must be made in the other, and data of another length is then refused.
 */
#include "solarsite/site/SiteGeoreference.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/entities/images/OdDbRasterImage.h"

namespace {

constexpr int kRealCode = 1040;
constexpr int kTextCode = 1000;

} // namespace

OdResBufList SiteGeoreference::toXData() const
{
    // Latitude comes before longitude: both are reals, so no type check would notice a swap.
    return {{kRealCode, latitude}, {kRealCode, longitude},  {kTextCode, communeCode}, {kTextCode, address},
            {kTextCode, snowZone}, {kTextCode, windRegion}, {kTextCode, seismicZone}};
}

bool ReadSiteGeoreference(const OdDbObject& image, SiteGeoreference& record)
{
    const OdResBufList* items = image.xData(kSiteApplication);
    if (!items || items->size() != 7)
        return false;
    const auto& item = *items;
    if (!item[0].holds<double>() || !item[1].holds<double>())
        return false;
    for (std::size_t index = 2; index < 7; ++index)
        if (!item[index].holds<QString>())
            return false;
    // Fields are assigned once the checks have passed, so a refusal leaves the caller's record as
    // it was.
    record.latitude = item[0].real();
    record.longitude = item[1].real();
    record.communeCode = item[2].text();
    record.address = item[3].text();
    record.snowZone = item[4].text();
    record.windRegion = item[5].text();
    record.seismicZone = item[6].text();
    return true;
}

std::vector<SiteGeoreference> CollectSiteGeoreferences(const OdDbDatabase& database, const QString& layer)
{
    std::vector<SiteGeoreference> records;
    const auto blocks = database.tableId(OdDb::kBlockTable).safeOpen<OdDbSymbolTable>();
    for (const auto& block : blocks->records<OdDbBlockTableRecord>()) {
        for (const auto& image : block->entities<OdDbRasterImage>()) {
            if (image->layer() != layer)
                continue;
            // The layer is set here because it is not part of the extended data.
            SiteGeoreference record{.layer = layer};
            if (ReadSiteGeoreference(*image, record))
                records.push_back(std::move(record));
        }
    }
    return records;
}
