// The symbols of compiled shape files, which shape entities and complex linetypes show.
#pragma once

#include "drawing/text/fonts/Glyph.h"

#include <QString>

class OdDbDatabase;

/// Strokes, in the shape's own units. Null when the file or the shape is missing; the shapes of the standard
/// linetypes are there even without their file.
const Glyph* findShape(const QString& fileName, int number, const OdDbDatabase* database);

/// Zero, or empty, when the file or the shape is missing.
int shapeNumber(const QString& fileName, const QString& shapeName, const OdDbDatabase* database);
QString shapeName(const QString& fileName, int number, const OdDbDatabase* database);
