// The versions that the DWG tests go through, and a save and reopen in one of them.
#pragma once

#include "drawing/formats/DrawingFile.h"

inline constexpr OdDb::DwgVersion kDwgVersionsSince2000[] = {OdDb::kR2000, OdDb::kR2004, OdDb::kR2007,
                                                             OdDb::kR2010, OdDb::kR2013, OdDb::kR2018};
inline constexpr OdDb::DwgVersion kDwgVersions[] = {OdDb::kR13,   OdDb::kR14,   OdDb::kR2000, OdDb::kR2004,
                                                    OdDb::kR2007, OdDb::kR2010, OdDb::kR2013, OdDb::kR2018};

inline QByteArray dwgBytes(OdDbDatabase& drawing, OdDb::DwgVersion version)
{
    return writeDrawing(drawing, {{OdDb::kDwg, version}}).bytes;
}

inline OdDbDatabasePtr reopened(OdDbDatabase& drawing, OdDb::DwgVersion version)
{
    return readDrawing(dwgBytes(drawing, version)).database;
}
