// What decides how the values of a file, or of one record in it, are encoded.
#pragma once

#include "drawing/database/files/CodePage.h"
#include "drawing/database/filing/OdDbFileFormat.h"

struct DwgFormat {
    OdDb::DwgVersion version = OdDb::kLatest;
    int maintenance = 0;
    CodePage codePage;

    /// From 2007 on texts are UTF-16, and lie in a stream of their own.
    bool hasTextStream() const { return version >= OdDb::kR2007; }
};

namespace DwgType {
inline constexpr int kViewportEntityTable = 70;
inline constexpr int kViewportEntityRecord = 71;
inline constexpr int kProxyEntity = 498;
inline constexpr int kProxyObject = 499;
/// The types from here on are numbered by the class section.
inline constexpr int kFirstClass = 500;
} // namespace DwgType
