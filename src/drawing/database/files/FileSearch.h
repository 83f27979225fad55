// Finding the files that the program ships and the files that drawings name.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// The one folder where the program writes data of its own. It may not exist yet.
QString userDataFolder();
/// The user's data folder, then the program's.
QStringList dataFolders();

/// A catalogue, pattern file, page or folder from the first data folder that has it. Empty when none has.
QString findDataFile(const QString& relativePath);

/// Follows a path as a drawing stores it: either separator, any letter case, absolute or relative to `folder`.
/// Empty when nothing is there.
QString resolveStoredPath(const QString& storedPath, const QString& folder);

/// The same, tried from each folder, and then by the file's name alone in each. Only regular files are found.
QString findStoredFile(const QString& storedPath, const QStringList& folders);

/// Whether a stored path starts from a root: "/plans", "\\server\plans" or "C:\plans", whatever the system.
bool isAbsoluteStoredPath(const QString& storedPath);

/// The path to store for a file once the drawing that names it moves from `oldFolder` to `newFolder`. A relative
/// path found from the old folder (as `findStoredFile` finds it) leads from the new one to the same file, keeping its
/// separator; it becomes absolute when the two folders share no more than the root, or there is no new folder (a
/// drawing never saved). An absolute or empty path stays. Nothing when a relative path leads nowhere from the old one.
std::optional<QString> rerootStoredPath(const QString& storedPath, const QString& oldFolder, const QString& newFolder);
