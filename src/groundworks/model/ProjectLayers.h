// The project's layers, one per kind of element, as the project dialog lists them, and how a change of their names
// reaches the drawing's layers.
#pragma once

#include "groundworks/model/CProjetDatas.h"

#include <QStringList>

struct ProjectLayer {
    /// Of the dialog's row; a key of the dictionary when `isTranslated`.
    const char* label;
    QString CProjetDatas::*name;
    /// What the dialog says of it; empty for some.
    const char* hint;
    bool isTranslated;
};

/// The forty that the dialog shows, in its order.
const std::vector<ProjectLayer>& projectLayers();
/// The three that no row shows, which keep their names.
const std::vector<QString CProjetDatas::*>& unlistedProjectLayers();

struct LayerRename {
    QString from;
    QString to;
};

/// The name that a layer takes when the project's layer names change: each occurrence of an old name in it, the
/// longest where several begin at one place, gives way to the new name. Only the layer's own name is searched, so a
/// new name is never renamed again by another change (A to B and B to C leave a layer A as B).
QString renamedLayer(const QString& layer, const std::vector<LayerRename>& renames);

/// Renames the drawing's layers so. Returns the messages of those that could not take their new name (an empty or
/// unusable name, or one that another layer has), which keep their old one.
QStringList applyLayerRenames(OdDbDatabase& database, const std::vector<LayerRename>& renames);
