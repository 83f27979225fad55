// The files that a drawing shows without holding them: pictures, underlays, referenced drawings, point clouds. Each
// class that names such a file says, in its own source, where it keeps the path; relative paths start from the
// drawing's folder. Whatever moves a drawing to another folder then takes every kind of attachment along alike.
#pragma once

#include "drawing/database/OdDbDatabase.h"

#include <QStringList>

#include <utility>
#include <vector>

struct OdDbAttachedFilePaths {
    /// The paths as the object stores them; none when it names no file, as a block that is no reference.
    QStringList (*read)(const OdDbObject& object) = nullptr;
    /// Takes as many paths, in the same order. The object is open for write.
    void (*write)(OdDbObject& object, const QStringList& paths) = nullptr;
};

/// For the class and those derived from it, once, from the class's own source. Returns true, for a static.
bool odRegisterAttachedFilePaths(const OdRxClass* rxClass, OdDbAttachedFilePaths paths);

/// What moving the paths of a drawing did, and how to take it back.
struct OdDbAttachedFilesMove {
    /// The relative paths that were not found from the old folder and stay as they were.
    QStringList notFound;
    /// The objects whose paths changed, with their paths as they were.
    std::vector<std::pair<OdDbObjectId, QStringList>> before;
};

/// Where a drawing's relative paths start from; empty for a drawing never saved.
QString attachedFilesFolder(const OdDbDatabase& database);

/// Rewrites each relative path of one object, open for write, that leads to a file from `oldFolder` so that it leads
/// there from `newFolder`, as for a copy from a drawing of another folder. Returns the paths that led nowhere.
QStringList moveAttachedFilesOf(OdDbObject& object, const QString& oldFolder, const QString& newFolder);
/// The same for every object of a drawing that is to live in `newFolder`. The drawing is changed outside its undo
/// history: that it moved is no edit.
OdDbAttachedFilesMove moveAttachedFiles(OdDbDatabase& database, const QString& oldFolder, const QString& newFolder);
/// Once the drawing has been written there: what undo and redo hold of its objects follows too, so that they bring
/// back no path that leads from the old folder.
void moveAttachedFilesOfHistory(OdDbDatabase& database, const QString& oldFolder, const QString& newFolder);
/// Puts back the paths that the move changed, as when the drawing could not be written after all.
void restoreAttachedFiles(OdDbDatabase& database, const OdDbAttachedFilesMove& move);
