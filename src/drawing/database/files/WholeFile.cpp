#include "drawing/database/files/WholeFile.h"

#include "drawing/database/runtime/OdError.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <unistd.h>

namespace {

OdError fileError(OdResult code, const QString& path, const QString& reason)
{
    return OdError(code, QString("%1 « %2 » : %3").arg(OdError(code).description(), path, reason));
}

OdError fileError(OdResult code, const QString& path, const QIODevice& file)
{
    return fileError(code, path, file.errorString());
}

/// QSaveFile takes a write that a full disk cut short for a success, and would put the stump in the old file's place.
class WatchedSaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        // Asking again for the rest makes the system give its reason, which QSaveFile then remembers.
        for (qint64 done = 0; done < size;) {
            const qint64 written = QSaveFile::writeData(data + done, size - done);
            if (written <= 0) {
                if (error() == NoError)
                    cancelWriting();
                return -1;
            }
            done += written;
        }
        return size;
    }
};

} // namespace

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError(eCantOpenFile, path, file);
    // A drawing may name a device as its font or its reference, and some devices never end.
    const QByteArray contents = file.read(file.size());
    if (file.error() != QFile::NoError)
        throw fileError(eCantOpenFile, path, file);
    return contents;
}

void writeWholeFile(const QString& path, const std::function<void(QIODevice&)>& write)
{
    WatchedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw fileError(eFileWriteError, path, file);
    write(file);
    // commit() does not notice when the last buffered bytes fail to reach the disk, and it ignores a failed sync,
    // which is where some file systems first tell of a full disk.
    if (!file.flush() || file.error() != QFile::NoError)
        throw fileError(eFileWriteError, path, file);
    if (fsync(file.handle()) != 0)
        throw fileError(eFileWriteError, path, qt_error_string(errno));
    if (!file.commit())
        throw fileError(eFileWriteError, path, file);
}

void writeWholeFile(const QString& path, const QByteArray& contents)
{
    writeWholeFile(path, [&](QIODevice& file) { file.write(contents); });
}

void writeWholePicture(const QString& path, const QImage& picture)
{
    writeWholeFile(path, [&](QIODevice& file) {
        QImageWriter writer(&file, QFileInfo(path).suffix().toLatin1());
        if (!writer.write(picture))
            throw fileError(eFileWriteError, path, writer.errorString());
    });
}
