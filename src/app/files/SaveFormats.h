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
