// The Save As dialog, with its table of formats and versions.
#pragma once

#include "drawing/database/filing/OdDbFileFormat.h"

class OdDbDatabase;

struct SaveTarget {
    QString path;
    OdDbFileFormat format;
};

/// Starts on the drawing's own version, in DXF when its name ends so. Nothing when the user cancels.
std::optional<SaveTarget> PromptSaveFileName(const OdDbDatabase& database, const QString& name);

/// What a save writes under `path` when the user chose the row `filterIndex` (from 0), so that the file is what its
/// name says: a name ending in ".dxf" gets DXF, one ending in ".dwg", ".tig" or ".dsf" gets DWG, in the chosen version
/// or the nearest one that the family has. Any other name gets the chosen row.
OdDbFileFormat saveFormatFor(const QString& path, int filterIndex, OdDb::DwgVersion readVersion);
