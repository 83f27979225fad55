// Files older than R13 know a short list of entities and no objects, and R13 lacks the entities that R14 brought.
// Before such a file is written, a copy of the drawing gets every other entity as simpler ones: its parts when it
// explodes, else what it draws.
#pragma once

#include "drawing/database/OdDbDatabase.h"

#include <QStringList>

struct LegacyDrawing {
    OdDbDatabasePtr database;
    /// For the console: what was converted, and what was left out.
    QStringList notes;
};

/// Whether files of that version know only the short list.
bool isLegacyVersion(OdDb::DwgVersion version);
/// Whether files of that version may lack some of the standard entities.
bool mayNeedLegacyCopy(OdDb::DwgVersion version);
/// Whether some entity must become simpler ones. Without any, the drawing is written as it is, with all that it
/// keeps of what it was read from.
bool needsLegacyCopy(const OdDbDatabase& database, OdDbFileFormat format);
/// What a file of that format leaves out of a drawing that needs no copy.
QStringList legacyLossesOf(OdDbDatabase& database, OdDbFileFormat format);

/// Converts `copy`, a copy of the drawing made for the file, in place.
LegacyDrawing legacyCopyOf(const OdDbDatabasePtr& copy, OdDbFileFormat format);
