// Reading a file whole, and the one way in which every file is written: to a sibling temporary, synced, then
// renamed. Whatever fails, the old file stays as it was and no temporary is left.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;
class QImage;

/// Throws eCantOpenFile with the path and the system's reason.
QByteArray readWholeFile(const QString& path);

/// Throws eFileWriteError with the path and the system's reason, also for a failed write that `write` did not check.
void writeWholeFile(const QString& path, const std::function<void(QIODevice&)>& write);
void writeWholeFile(const QString& path, const QByteArray& contents);
/// In the format that the extension of `path` names.
void writeWholePicture(const QString& path, const QImage& picture);
