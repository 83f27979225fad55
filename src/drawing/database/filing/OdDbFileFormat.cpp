/*
 * Translates between version numbers and the tags of drawing files through one table, sorted by
 * rising number.
 */
#include "drawing/database/filing/OdDbFileFormat.h"

namespace OdDb {

namespace {

constexpr std::pair<DwgVersion, const char*> kTags[] = {
    {kR9, "AC1004"},    {kR10, "AC1006"},   {kR12, "AC1009"},   {kR13, "AC1012"},
    {kR14, "AC1014"},   {kR2000, "AC1015"}, {kR2004, "AC1018"}, {kR2007, "AC1021"},
    {kR2010, "AC1024"}, {kR2013, "AC1027"}, {kR2018, "AC1032"},
};

} // namespace

QString versionTag(DwgVersion version)
{
    // The first entry not below the number wins, so 24 gives "AC1018"; past 33 the string is
    // empty.
    for (const auto& [known, tag] : kTags) {
        if (known >= version)
            return tag;
    }
    return {};
}

std::optional<DwgVersion> versionFromTag(const QString& tag)
{
    for (const auto& [version, known] : kTags) {
        if (tag == known)
            return version;
    }
    return std::nullopt;
}

} // namespace OdDb
