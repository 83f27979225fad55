// DXF, text and binary, from R9 to the 2018 format.
#pragma once

#include "drawing/formats/DrawingFile.h"

/// An error names the line, or the offset in a binary file.
DrawingReadResult readDxf(QByteArrayView bytes, const QString& path, const DrawingReadOptions& options);
/// For tags that another reader made of a file: the drawing takes that file's format.
DrawingReadResult readDxfAs(QByteArrayView bytes, const QString& path, const DrawingReadOptions& options,
                            OdDbFileFormat format);
DrawingWriteResult writeDxf(OdDbDatabase& database, const DrawingWriteOptions& options);
