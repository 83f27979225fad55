// The DWG codec, from R13 on.
//
// container/ turns a file into named sections and back, sections/ knows the small ones, and records/ files one object.
// A class lists its own fields in its `fileDwg`.
#pragma once

#include "drawing/formats/DrawingFile.h"

/// Fills a database that is loading, as far as `resolveLoadedObjects`. Its header then holds the file's handle seed.
OdDb::DwgVersion readDwg(QByteArrayView bytes, const DrawingReadOptions& options, DrawingReadResult& result);

DrawingWriteResult writeDwg(OdDbDatabase& database, const DrawingWriteOptions& options);
