// What every drawing must have: its tables, standard records, dictionaries and layouts.
#pragma once

#include "drawing/database/OdDbDatabase.h"

/// An empty metric drawing, in millimetres, with two A4 layouts. It is unmodified and has nothing to undo.
OdDbDatabasePtr createDrawing();

/// Adds whatever of that a drawing lacks, as those of R12 and minimal DXF files do, and mends the current layer and
/// styles. Readers call it after `resolveLoadedObjects` and before `endLoading`.
void completeDrawing(OdDbDatabase& database);
