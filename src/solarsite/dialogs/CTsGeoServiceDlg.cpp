#include "solarsite/dialogs/CTsGeoServiceDlg.h"

#include "drawing/database/files/FileSearch.h"
#include "drawing/database/runtime/OdError.h"
#include "solarsite/dialogs/EmbeddedBrowser.h"
#include "solarsite/services/SiteServices.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

constexpr QSize kInitialSize{840, 600};
constexpr int kNarrowest = 500;

constexpr const char* kPage = "TsGeoService/TsGeoService.html";

} // namespace

QUrl CTsGeoServiceDlg::pageUrl()
{
    QUrlQuery query;
    query.addQueryItem("map", kAerialTiles.address());
    query.addQueryItem("parcel", kParcelTiles.address());
    query.addQueryItem("search", kGeocodingService.address());
    QUrl url = QUrl::fromLocalFile(findDataFile(kPage));
    url.setQuery(query);
    return url;
}

CTsGeoServiceDlg::CTsGeoServiceDlg(OdDbDatabase& database, OdDbObjectId space)
    : QDialog(frontWindow()), m_database(database), m_space(space)
{
    setWindowTitle(
        QString("TsGeoService - Extraction d'image  (Version %1)").arg(QCoreApplication::applicationVersion()));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setMinimumWidth(kNarrowest);
    resize(kInitialSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (findDataFile(kPage).isEmpty()) {
        QTimer::singleShot(0, this,
                           [] { ShowErrorBox(QString("La page de la carte « %1 » est introuvable.").arg(kPage)); });
        return;
    }

    prepareEmbeddedBrowser();
    m_view = new QWebEngineView(this);
    m_view->setObjectName("map");
    // The page is ours, and reaches the map services from a local file.
    m_view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    auto* bridge = new MapPageBridge(m_view);
    connect(bridge, &MapPageBridge::posted, this, &CTsGeoServiceDlg::takeMessage, Qt::QueuedConnection);
    connect(
        bridge, &MapPageBridge::reported, this, [](const QString& text) { ShowMessageBox(text); },
        Qt::QueuedConnection);
    auto* channel = new QWebChannel(m_view);
    channel->registerObject("program", bridge);
    m_view->page()->setWebChannel(channel);
    layout->addWidget(m_view);
    m_view->load(pageUrl());
}

void CTsGeoServiceDlg::takeMessage(const QString& message)
{
    QString reason;
    const std::optional<MapCaptureMessage> read = readMapCaptureMessage(message, reason);
    if (!read) {
        ShowErrorBox(reason);
        return;
    }
    try {
        m_capture = insertMapCapture(m_database, m_space, *read);
        m_isCaptured = true;
        m_origin = read->origin;
    } catch (const std::exception& error) {
        ShowErrorBox(failureText(error));
    }
    accept();
}
