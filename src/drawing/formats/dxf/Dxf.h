// DXF, text and binary, from R9 to the 2018 format.
#pragma once

#include "drawing/formats/DrawingFile.h"

/// An error names the line, or the offset in a binary file.
DrawingReadResult readDxf(QByteArrayView bytes, const QString& path, const DrawingReadOptions& options);
DrawingWriteResult writeDxf(OdDbDatabase& database, const DrawingWriteOptions& options);
