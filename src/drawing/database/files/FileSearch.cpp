/*
 * Turns the paths stored in drawings into paths that exist on a case-sensitive file system.
 * `resolveStoredPath` does the central work: it tries the path as written, then walks it from the
 * root matching each name without regard to case. `findDataFile` and `findStoredFile` repeat that
 * over several folders and return the first hit, so the order of the folders decides.
 * `rerootStoredPath` builds on the latter to keep references working when a drawing moves.
 */
#include "drawing/database/files/FileSearch.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString withSlashes(QString path)
{
    return path.replace('\\', '/');
}

QString entryIgnoringCase(const QDir& folder, const QString& name)
{
    // An exact match wins, so names that differ only in case stay distinct when the right one is
    // asked for.
    if (folder.exists(name))
        return name;
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

/// From the folder to the file, both absolute and clean; the file itself when they share no more than the root.
QString pathFromFolder(const QString& folder, const QString& file)
{
    // Section 0 is the empty text before the leading slash, so section 1 is the top folder: "home"
    // for "/home/a".
    const QString top = folder.section('/', 1, 1);
    if (top.isEmpty() || top != file.section('/', 1, 1))
        return file;
    return QDir(folder).relativeFilePath(file);
}

} // namespace

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/TessarIV";
}

QStringList dataFolders()
{
    // Worked out once, at the first call, and kept.
    static const QString programFolder = QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).path();
    return {userDataFolder(), programFolder};
}

QString findDataFile(const QString& relativePath)
{
    for (const QString& folder : dataFolders()) {
        if (const QString path = resolveStoredPath(relativePath, folder); !path.isEmpty())
            return path;
    }
    return {};
}

QString resolveStoredPath(const QString& storedPath, const QString& folder)
{
    if (storedPath.isEmpty())
        return {};
    // An absolute path ignores `folder`. Cleaning also removes "..", so the walk below meets plain
    // names only.
    const QString wanted = QDir::cleanPath(QDir(folder).absoluteFilePath(withSlashes(storedPath)));
    if (QFileInfo::exists(wanted))
        return wanted;

    QString found;
    for (const QString& name : wanted.split('/', Qt::SkipEmptyParts)) {
        // `found` is still empty on the first pass, which makes the search start at "/".
        const QString entry = entryIgnoringCase(QDir(found + '/'), name);
        if (entry.isEmpty())
            return {};
        found += '/' + entry;
    }
    return found;
}

QString findStoredFile(const QString& storedPath, const QStringList& folders)
{
    // The whole path is tried in every folder before the bare name is tried in any.
    for (const QString& candidate : {storedPath, withSlashes(storedPath).section('/', -1)}) {
        for (const QString& folder : folders) {
            if (const QString path = resolveStoredPath(candidate, folder); QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}

bool isAbsoluteStoredPath(const QString& storedPath)
{
    // A drive letter is enough, so "C:plan.dwg" counts as absolute too.
    static const QRegularExpression kDrive(R"(^[A-Za-z]:)");
    return storedPath.startsWith('/') || storedPath.startsWith('\\') || kDrive.match(storedPath).hasMatch();
}

std::optional<QString> rerootStoredPath(const QString& storedPath, const QString& oldFolder, const QString& newFolder)
{
    if (storedPath.isEmpty() || isAbsoluteStoredPath(storedPath))
        return storedPath;
    // This may be a hit by name alone; the new path then leads to where the file really is, not to
    // where the old path pointed.
    const QString found = findStoredFile(storedPath, {oldFolder});
    if (found.isEmpty())
        return std::nullopt;
    if (newFolder.isEmpty())
        return found;
    // From "/home/a/new", the file "/home/a/old/x.png" becomes "../old/x.png".
    QString path = pathFromFolder(QDir::cleanPath(QDir(newFolder).absolutePath()), found);
    // Keep the separator that the path came with: the program that wrote it may read no other.
    if (storedPath.contains('\\') && QDir::isRelativePath(path))
        path.replace('/', '\\');
    return path;
}
