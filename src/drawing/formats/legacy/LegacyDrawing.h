// Files older than R13 know a short list of entities and no objects. Before such a file is written, a copy of the
// drawing gets every other entity as simpler ones: its parts when it explodes, else what it draws.
#pragma once

#include "drawing/database/OdDbDatabase.h"

#include <QStringList>

struct LegacyDrawing {
    OdDbDatabasePtr database;
    /// For the console: what was converted, and what was left out.
    QStringList notes;
};

/// Whether files of that version need `legacyCopyOf`.
bool isLegacyVersion(OdDb::DwgVersion version);

/// Converts `copy`, a copy of the drawing made for the file, in place.
LegacyDrawing legacyCopyOf(const OdDbDatabasePtr& copy, OdDb::DwgVersion version);
