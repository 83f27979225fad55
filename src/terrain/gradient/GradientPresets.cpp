/*
 * Maps preset names to files and converts their bytes through CTsGradient. Loading and saving both
 * take their path from relativePath, which checks the name before a file is touched.
 */
#include "terrain/gradient/GradientPresets.h"

#include "drawing/database/files/FileSearch.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/runtime/OdError.h"

#include <QDir>

namespace {

constexpr const char* kFolder = "Gradiant";

QString relativePath(const QString& name)
{
    // Separators and a leading dot are refused, so a name such as "../x" cannot lead out of
    // kFolder.
    if (name.trimmed().isEmpty() || name.startsWith('.') || name.contains('/') || name.contains('\\'))
        throw OdError(eInvalidInput, QString("Nom de dégradé incorrect : « %1 »").arg(name));
    return QString("%1/%2.grd").arg(kFolder, name);
}

} // namespace

QStringList gradientPresetNames()
{
    QStringList names;
    for (const QString& folder : dataFolders()) {
        for (const QFileInfo& file : QDir(folder + '/' + kFolder).entryInfoList({"*.grd"}, QDir::Files))
            names << file.completeBaseName();
    }
    // A preset found in several data folders is listed once.
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

CTsGradient loadGradientPreset(const QString& name)
{
    return CTsGradient::fromBytes(readWholeFile(findDataFile(relativePath(name))));
}

void saveGradientPreset(const QString& name, const CTsGradient& gradient)
{
    const QDir folder(userDataFolder());
    // Comes before mkpath, so a refused name creates no folder.
    const QString path = folder.filePath(relativePath(name));
    folder.mkpath(kFolder);
    writeWholeFile(path, gradient.toBytes());
}
