/*
 * Serves the drawing layer as its host: the constructor registers the object globally and the
 * destructor withdraws it, so there should be one at a time. File searches go to the base class
 * first, and only a miss leads to the fallbacks for fonts, patterns and web images.
 */
#include "app/AppHostServices.h"

#include "app/network/HttpGet.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/runtime/OdError.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QRegularExpression>

using namespace std::chrono_literals;

namespace {

constexpr HttpOptions kImageDownload{.connectTime = 5s, .totalTime = 30s, .maxBytes = 64 << 20};

bool matches(const QString& name, const char* pattern)
{
    return name.contains(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
}

} // namespace

AppHostServices::AppHostServices()
{
    odSetHostAppServices(this);
}

AppHostServices::~AppHostServices()
{
    odSetHostAppServices(nullptr);
}

QString AppHostServices::findFile(const QString& name, const OdDbDatabase* database, FindFileHint hint)
{
    const QString found = OdDbHostAppServices::findFile(name, database, hint);
    if (!found.isEmpty())
        return found;
    // "romans" is tried again as "romans.shx", and that answer is final, even when empty.
    if ((hint == kFontFile || hint == kPatternFile) && !matches(name, R"(\.(shx|pat|ttf|ttc|otf|lin)$)"))
        return OdDbHostAppServices::findFile(name + ".shx", database, hint);
    if (hint == kEmbeddedImageFile && matches(name, "^https?:"))
        return downloadImage(name);
    return {};
}

void AppHostServices::warning(const QString& group, const QString& message)
{
    // A warning that belongs to a group is dropped without a question. For others, any answer but
    // Yes throws, which breaks off the caller's work.
    if (!group.isEmpty())
        return;
    if (AskMessageBox(message + "\n\nDo you want to proceed ?", QMessageBox::Yes | QMessageBox::No, "Warning!",
                      QMessageBox::Warning) != QMessageBox::Yes)
        throw OdError(eUserBreak);
}

QString AppHostServices::downloadImage(const QString& url)
{
    // The folder is made at the first download. If that fails it is not tried again, and later
    // downloads give an empty path.
    if (!m_downloads)
        m_downloads.emplace();
    if (!m_downloads->isValid())
        return {};
    try {
        // The count rises even when the download fails, so no name is used twice.
        const QString path = m_downloads->filePath("image" + QString::number(++m_downloadCount));
        writeWholeFile(path, httpGet(url, kImageDownload));
        return path;
    } catch (const OdError&) {
        // The drawing shows the image as missing, like any other that is not found.
        return {};
    }
}
