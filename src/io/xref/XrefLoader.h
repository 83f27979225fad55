// External references: drawings whose model space another drawing shows through a block. Loading copies the other
// drawing's model space into the block, with its layers, styles and blocks renamed "block|name" and dependent on it;
// none of that is saved with the drawing, which keeps only the block and its path. A reference's own references are
// loaded with it, except overlays, and a drawing that would contain itself is not loaded again.
#pragma once

#include "drawing/database/OdDbObjectId.h"

#include <QStringList>

#include <vector>

class OdDbDatabase;

/// The numbers are those that the reference manager shows.
enum class XrefStatus { kLoaded = 1, kUnloaded = 2, kUnreferenced = 3, kNotFound = 4, kUnresolved = 5 };

/// A drawing and the references that it shows, nested.
struct XrefNode {
    QString name;
    QString path;
    XrefStatus status = XrefStatus::kLoaded;
    /// Null for the drawing itself and for references inside references.
    OdDbObjectId blockId;
    bool isOverlay = false;
    std::vector<XrefNode> children;
};

/// Of a drawing just read: loads each of its references that is not unloaded, and names those that could not be.
QStringList loadXrefs(OdDbDatabase& database);

/// Loads the reference again from its file, whatever it showed before.
XrefStatus reloadXref(OdDbObjectId blockId);
/// Empties it, and remembers that it is to stay so.
void unloadXref(OdDbObjectId blockId);
/// Makes an ordinary block of a loaded reference: its records lose their "block|" and join the drawing's own of the
/// same name. False when it is not loaded.
bool bindXref(OdDbObjectId blockId);
/// Erases the reference, its insertions and what it brought. False when the block is no reference.
bool detachXref(OdDbObjectId blockId);
/// A new reference named `name`, loaded. Throws OdError when the name is taken.
OdDbObjectId attachXref(OdDbDatabase& database, const QString& path, const QString& name, bool isOverlay = false);

XrefStatus xrefStatus(OdDbObjectId blockId);
/// The drawing first, then its references.
XrefNode xrefGraph(const OdDbDatabase& database);
/// Where its file is found; empty when it is not.
QString xrefFoundPath(OdDbObjectId blockId);
