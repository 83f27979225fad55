#include "drawing/database/files/AttachedFiles.h"

#include "drawing/database/files/FileSearch.h"
#include "drawing/database/undo/OdDbTransaction.h"

#include <unordered_map>

namespace {

std::unordered_map<const OdRxClass*, OdDbAttachedFilePaths>& registered()
{
    static std::unordered_map<const OdRxClass*, OdDbAttachedFilePaths> classes;
    return classes;
}

const OdDbAttachedFilePaths* pathsOf(const OdRxClass* rxClass)
{
    for (; rxClass; rxClass = rxClass->parent()) {
        if (const auto found = registered().find(rxClass); found != registered().end())
            return &found->second;
    }
    return nullptr;
}

} // namespace

bool odRegisterAttachedFilePaths(const OdRxClass* rxClass, OdDbAttachedFilePaths paths)
{
    registered()[rxClass] = paths;
    return true;
}

OdDbAttachedFilesMove moveAttachedFiles(OdDbDatabase& database, const QString& oldFolder, const QString& newFolder)
{
    OdDbAttachedFilesMove move;
    const OdDbWithoutUndo unrecorded(database);
    for (OdDbObjectId id : database.liveObjects()) {
        const auto object = id.open();
        const OdDbAttachedFilePaths* access = object ? pathsOf(object->isA()) : nullptr;
        if (!access)
            continue;
        const QStringList stored = access->read(*object);
        QStringList moved = stored;
        for (QString& path : moved) {
            if (const std::optional<QString> rerooted = rerootStoredPath(path, oldFolder, newFolder))
                path = *rerooted;
            else
                move.notFound << path;
        }
        if (moved == stored)
            continue;
        access->write(*id.safeOpenForWrite(), moved);
        move.before.emplace_back(id, stored);
    }
    move.notFound.removeDuplicates();
    return move;
}

void restoreAttachedFiles(OdDbDatabase& database, const OdDbAttachedFilesMove& move)
{
    const OdDbWithoutUndo unrecorded(database);
    for (const auto& [id, paths] : move.before) {
        const OdDbObjectPtr object = id.safeOpenForWrite();
        pathsOf(object->isA())->write(*object, paths);
    }
}
