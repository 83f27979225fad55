/*
 * Finds files that a drawing names and keeps one services pointer for the whole program; until an
 * object is installed, callers get a default that is built on first use.
 */
#include "drawing/database/OdDbHostAppServices.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/files/FileSearch.h"

#include <QFileInfo>

namespace {
OdDbHostAppServices* installedServices = nullptr;
}

QString OdDbHostAppServices::findFile(const QString& name, const OdDbDatabase* database, FindFileHint)
{
    QStringList folders = dataFolders();
    if (database && !database->filename().isEmpty())
        folders.prepend(QFileInfo(database->filename()).absolutePath());
    return findStoredFile(name, folders);
}

OdDbHostAppServices& odHostAppServices()
{
    static OdDbHostAppServices defaults;
    return installedServices ? *installedServices : defaults;
}

// The pointer is not owned, so the object must outlive its installation.
void odSetHostAppServices(OdDbHostAppServices* services)
{
    installedServices = services;
}
