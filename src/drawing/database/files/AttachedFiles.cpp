/*
 * Rewrites the stored paths of attached files when a drawing changes folder. Classes register a
 * pair of functions to read and write their paths, and pathsOf finds the pair for an object.
 * moveAttachedFiles changes the live objects and returns what restoreAttachedFiles needs to undo
 * it, while moveAttachedFilesOfHistory treats the objects held for undo and redo.
 */
#include "drawing/database/files/AttachedFiles.h"

#include "drawing/database/files/FileSearch.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/database/undo/OdDbUndoHistory.h"

#include <QFileInfo>

#include <unordered_map>

namespace {

std::unordered_map<const OdRxClass*, OdDbAttachedFilePaths>& registered()
{
    // Made at the first call, so classes can register from statics in other sources, whatever
    // order those are initialized in.
    static std::unordered_map<const OdRxClass*, OdDbAttachedFilePaths> classes;
    return classes;
}

const OdDbAttachedFilePaths* pathsOf(const OdRxClass* rxClass)
{
    // Goes from the class to its ancestors, so the nearest registration wins over that of a base
    // class.
    for (; rxClass; rxClass = rxClass->parent()) {
        if (const auto found = registered().find(rxClass); found != registered().end())
            return &found->second;
    }
    return nullptr;
}

/// The paths as they lead from the new folder; those that lead nowhere from the old one stay, and are named.
QStringList rerooted(QStringList paths, const QString& oldFolder, const QString& newFolder, QStringList& notFound)
{
    // Each path is replaced in its place, never added or removed, because write expects as many
    // paths in the same order.
    for (QString& path : paths) {
        if (const std::optional<QString> found = rerootStoredPath(path, oldFolder, newFolder))
            path = *found;
        else
            notFound << path;
    }
    return paths;
}

/// Whether any path changed.
bool reroot(OdDbObject& object, const QString& oldFolder, const QString& newFolder, QStringList& notFound)
{
    const OdDbAttachedFilePaths* access = pathsOf(object.isA());
    // Without an old folder, as for a drawing never saved, nothing is changed and no path is
    // reported.
    if (!access || oldFolder.isEmpty())
        return false;
    const QStringList stored = access->read(object);
    const QStringList moved = rerooted(stored, oldFolder, newFolder, notFound);
    if (moved == stored)
        return false;
    access->write(object, moved);
    return true;
}

} // namespace

bool odRegisterAttachedFilePaths(const OdRxClass* rxClass, OdDbAttachedFilePaths paths)
{
    // Registering a class again replaces its earlier functions.
    registered()[rxClass] = paths;
    return true;
}

QString attachedFilesFolder(const OdDbDatabase& database)
{
    return database.filename().isEmpty() ? QString() : QFileInfo(database.filename()).absolutePath();
}

QStringList moveAttachedFilesOf(OdDbObject& object, const QString& oldFolder, const QString& newFolder)
{
    QStringList notFound;
    reroot(object, oldFolder, newFolder, notFound);
    return notFound;
}

OdDbAttachedFilesMove moveAttachedFiles(OdDbDatabase& database, const QString& oldFolder, const QString& newFolder)
{
    OdDbAttachedFilesMove move;
    // Must come before the first open for write, which would otherwise record the object for undo,
    // and must last until the loop is done.
    const OdDbWithoutUndo unrecorded(database);
    for (OdDbObjectId id : database.liveObjects()) {
        const auto object = id.open();
        const OdDbAttachedFilePaths* access = object ? pathsOf(object->isA()) : nullptr;
        if (!access)
            continue;
        // Only what changes is opened for write, so that the rest of the drawing need not be drawn again.
        const QStringList stored = access->read(*object);
        if (const QStringList moved = rerooted(stored, oldFolder, newFolder, move.notFound); moved != stored) {
            access->write(*id.safeOpenForWrite(), moved);
            move.before.emplace_back(id, stored);
        }
    }
    // Several objects may name the same missing file; it is reported once.
    move.notFound.removeDuplicates();
    return move;
}

void moveAttachedFilesOfHistory(OdDbDatabase& database, const QString& oldFolder, const QString& newFolder)
{
    QStringList unseen;
    // Paths not found in the history are gathered only because reroot needs a list; nobody is told
    // of them. The result tells the history whether the held object changed.
    OdDbUndoHistory::editHeldObjects(database,
                                     [&](OdDbObject& held) { return reroot(held, oldFolder, newFolder, unseen); });
}

void restoreAttachedFiles(OdDbDatabase& database, const OdDbAttachedFilesMove& move)
{
    const OdDbWithoutUndo unrecorded(database);
    for (const auto& [id, paths] : move.before) {
        // Throws if the object has been erased since the move, so call this before anything else
        // changes the drawing.
        const OdDbObjectPtr object = id.safeOpenForWrite();
        // Never null: the move recorded only objects whose class had these functions.
        pathsOf(object->isA())->write(*object, paths);
    }
}
