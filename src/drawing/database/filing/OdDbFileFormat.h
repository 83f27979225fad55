// The kinds and versions of drawing files.
#pragma once

#include <QString>

#include <optional>

namespace OdDb {

/// The numbers are stored in class sections and in proxies.
enum DwgVersion {
    kR9 = 11,
    kR10 = 13,
    kR12 = 16, ///< R11 too
    kR13 = 19,
    kR14 = 21,
    kR2000 = 23,
    kR2004 = 25,
    kR2007 = 27,
    kR2010 = 29,
    kR2013 = 31,
    kR2018 = 33,
    kLatest = kR2018,
};

enum SaveType { kDwg, kDxf, kDxb /* binary DXF */ };

/// "AC1032"
QString versionTag(DwgVersion version);
std::optional<DwgVersion> versionFromTag(const QString& tag);

} // namespace OdDb

struct OdDbFileFormat {
    OdDb::SaveType type = OdDb::kDwg;
    OdDb::DwgVersion version = OdDb::kLatest;

    bool operator==(const OdDbFileFormat&) const = default;
};
