// DWG, from R10 to the 2018 format.
//
// r12/ knows the files before R13. For the others, container/ turns a file into named sections and back, sections/
// knows the small ones, and records/ files the objects. A class lists its own fields in its `fileDwg`.
#pragma once

#include "drawing/formats/DrawingFile.h"

bool looksLikeDwg(QByteArrayView bytes);
DrawingReadResult readDwg(QByteArrayView bytes, const QString& path, const DrawingReadOptions& options);
DrawingWriteResult writeDwg(OdDbDatabase& database, const DrawingWriteOptions& options);
