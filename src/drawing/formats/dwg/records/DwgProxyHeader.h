// What stands before a kept record when it is wrapped as a proxy, because the file's version is not its own.
// A program that has the class unwraps it again.
#pragma once

#include "drawing/database/filing/OdDbDwgFiler.h"

struct DwgProxyHeader {
    std::int32_t classNumber = 0;
    /// "cn:" and the name of the class.
    QString classTag;
    std::uint32_t version = 0;
    std::uint32_t maintenance = 0;
    /// The record holds DXF groups, in a binary form.
    bool isFromDxf = false;

    void fileDwg(OdDbDwgFiler& file, int ownType)
    {
        // The oldest formats put the proxy's own type first.
        std::int32_t first = file.before(OdDb::kR2000) ? ownType : classNumber;
        file(first);
        if (first == ownType)
            file(classNumber);
        else
            classNumber = first;
        if (file.since(OdDb::kR2004))
            file(classTag);
        if (file.since(OdDb::kR2018)) {
            file(version, maintenance);
        } else if (file.since(OdDb::kR2000)) {
            std::uint32_t both = maintenance << 16 | version;
            file(both);
            version = both & 0xFFFF;
            maintenance = both >> 16;
        } else {
            version = file.version();
        }
        if (file.since(OdDb::kR2000))
            file(isFromDxf);
    }
};
