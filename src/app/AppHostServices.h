// What the program does for the drawing layer, for as long as this object lives: it finds support files, downloads the
// images that a drawing names by a web address, and puts warnings to the user.
#pragma once

#include "drawing/database/OdDbHostAppServices.h"

#include <QTemporaryDir>

#include <optional>

class AppHostServices : public OdDbHostAppServices {
public:
    AppHostServices();
    /// Deletes the downloaded files.
    ~AppHostServices() override;

    QString findFile(const QString& name, const OdDbDatabase* database, FindFileHint hint = kDefault) override;
    void warning(const QString& group, const QString& message) override;

private:
    QString downloadImage(const QString& url);

    std::optional<QTemporaryDir> m_downloads;
    int m_downloadCount = 0;
};
