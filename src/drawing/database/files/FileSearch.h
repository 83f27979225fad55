// Finding the files that the program ships and the files that drawings name.
#pragma once

#include <QString>
#include <QStringList>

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
