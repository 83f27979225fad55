/*
 * Turns a font name from a drawing into a path and a path into an open face, with a lasting cache
 * for either step. Names go to the host's search first, and those of outline fonts then to the
 * installed fonts. Failures are cached too, so a file that turns up later is not noticed until the
 * program restarts.
 */
#include "drawing/text/fonts/FontFiles.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHostAppServices.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/text/fonts/InstalledFonts.h"
#include "drawing/text/fonts/OutlineFace.h"
#include "drawing/text/fonts/ShxFace.h"

#include <QFileInfo>

#include <map>

namespace {

QFileInfo infoOf(QString storedName)
{
    // Stored names may hold backslashes, which QFileInfo takes as separators only on Windows.
    return QFileInfo(storedName.replace(u'\\', u'/'));
}

QString search(const QString& name, const OdDbDatabase* database)
{
    // The name txt is looked for as txt.shx, while arial.ttf is left as it is.
    const QString fileName = infoOf(name).suffix().isEmpty() ? name + ".shx" : name;
    const QString path = odHostAppServices().findFile(fileName, database, OdDbHostAppServices::kFontFile);
    return path.isEmpty() && namesOutlineFont(name) ? installedFontPath(infoOf(name).fileName()) : path;
}

std::unique_ptr<FontFace> read(const QString& path, int faceIndex)
{
    if (!path.endsWith(u".shx", Qt::CaseInsensitive))
        return OutlineFace::open(path, faceIndex);
    // A file that raises an error ends as null, like an outline font that does not open.
    try {
        return std::make_unique<ShxFace>(readWholeFile(path), path);
    } catch (const OdError&) {
        return nullptr;
    }
}

} // namespace

QString findFontFile(const QString& name, const OdDbDatabase* database)
{
    static std::map<std::pair<QString, QString>, QString> paths;
    // The drawing's file name is part of the key, since the search depends on the drawing as well.
    const auto [entry, isNew] = paths.try_emplace({name, database ? database->filename() : QString()});
    if (isNew && !name.isEmpty())
        entry->second = search(name, database);
    return entry->second;
}

const FontFace* openFontFile(const QString& path, int faceIndex)
{
    static std::map<std::pair<QString, int>, std::unique_ptr<FontFace>> faces;
    const auto [entry, isNew] = faces.try_emplace({path, faceIndex});
    if (isNew && !path.isEmpty())
        entry->second = read(path, faceIndex);
    return entry->second.get();
}

bool namesOutlineFont(const QString& fileName)
{
    return QStringList{"ttf", "ttc", "otf", "pfb"}.contains(infoOf(fileName).suffix().toLower());
}

QString fontBaseName(const QString& fileName)
{
    return infoOf(fileName).completeBaseName().toLower();
}
