// DWG before R13: R11 and R12 (AC1009), read and written, and R10 (AC1006), read.
//
// A file is turned into the tags of a DXF file of the same version, which the DXF reader makes a drawing of, so that
// both know the old entities alike. Writing goes the other way, from what the DXF writer makes of the drawing.
#pragma once

#include "drawing/formats/DrawingFile.h"

bool isOldDwg(QByteArrayView bytes);
DrawingReadResult readOldDwg(QByteArrayView bytes, const QString& path, const DrawingReadOptions& options);
/// For R11/12 only. `database` holds only what such a file can.
DrawingWriteResult writeOldDwg(OdDbDatabase& database, const DrawingWriteOptions& options);
