/*
 * Plays the solar site's web services from fixed data. Requests reach answer() on the
 * LocalWebServer's thread, which logs the target and picks a response by its path, while a test
 * reads the log from its own thread; m_mutex guards the list they share. The program finds the
 * server only through the registry settings written here, so a test writes them before it runs a
 * command that goes online.
 */
#include "SiteServer.h"

#include "toolkit/settings/CRegistryHelper.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QUrlQuery>

namespace {

// The length is counted in bytes of the encoded body, so an accented letter in UTF-8 counts as
// two.
QByteArray withHeaders(const QByteArray& type, const QByteArray& body)
{
    return "HTTP/1.0 200 OK\r\nContent-Type: " + type +
           "\r\nAccess-Control-Allow-Origin: *\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
}

/// A tile or a picture: one colour, with a frame so that it has edges.
QByteArray picture(const char* format, QColor colour, int size)
{
    // The alpha channel matters for the parcel tile, whose fill is fully transparent: only its
    // frame shows over what lies beneath.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before the save. At size 256 the frame runs from 8 to 248.
    QPainter(&image).drawRect(8, 8, size - 16, size - 16);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

} // namespace

// m_server is declared last, so the mutex and the list exist before its thread can call answer(),
// and the thread is joined before they are destroyed.
SiteServer::SiteServer(double dailyValue, bool isGeocoding)
    : m_dailyValue(dailyValue),
      m_isGeocoding(isGeocoding),
      m_server(std::make_unique<LocalWebServer>([this](const QByteArray& request) { return answer(request); }))
{}

void SiteServer::useForServices() const
{
    const CRegistryHelper settings(CRegistryHelper::kSolarKey);
    settings.WriteString("GeocodingService", address());
    settings.WriteString("IrradianceService", address());
    settings.WriteString("MapTiles", address() + "/tiles/map/{z}/{x}/{y}.png");
    settings.WriteString("ParcelTiles", address() + "/tiles/parcel/{z}/{x}/{y}.png");
}

void SiteServer::useStoppedServices()
{
    const CRegistryHelper settings(CRegistryHelper::kSolarKey);
    // Port 9 is discard, which nothing serves here.
    for (const char* name : {"GeocodingService", "IrradianceService"})
        settings.WriteString(name, "http://127.0.0.1:9");
    settings.WriteString("MapTiles", "http://127.0.0.1:9/{z}/{x}/{y}.png");
    settings.WriteString("ParcelTiles", "http://127.0.0.1:9/{z}/{x}/{y}.png");
}

// Returns a copy taken under the lock, so requests that come in later do not change a list already
// handed out.
QList<QByteArray> SiteServer::requests() const
{
    const QMutexLocker lock(&m_mutex);
    return m_requests;
}

QByteArray SiteServer::geocodingAnswer()
{
    // The farther address comes first, so a reader that takes the first feature gets 86194 and one
    // that takes the nearest gets 86070.
    return R"({"type":"FeatureCollection","features":[)"
           R"({"type":"Feature","properties":{"distance":120,"citycode":"86194","label":"1 Rue Loin 86000 Poitiers"}},)"
           R"({"type":"Feature","properties":{"distance":35,"citycode":"86070","label":"12 Rue du Four 86190 )"
           R"(Chiré-en-Montreuil"}}]})";
}

QByteArray SiteServer::answer(const QByteArray& request)
{
    // From "GET /plan.jpg HTTP/1.1" this takes "/plan.jpg"; value() gives an empty target when
    // there is no second word.
    const QByteArray target = request.split(' ').value(1);
    {
        const QMutexLocker lock(&m_mutex);
        m_requests << target;
    }
    // The scheme and host are there only so that QUrl can part the path from the query.
    const QUrl url("http://host" + QString::fromUtf8(target));
    const QUrlQuery query(url);
    const QString path = url.path();
    if (path == "/api/temporal/daily/point") {
        const int start = query.queryItemValue("start").toInt();
        const int end = query.queryItemValue("end").toInt();
        QByteArray days;
        // Dates are counted as plain integers with both ends included: 20250201 to 20250228 gives
        // 28 days. The range is expected to stay within one month.
        for (int date = start; date <= end; ++date)
            days += (days.isEmpty() ? "" : ",") +
                    ('"' + QByteArray::number(date) + "\":" + QByteArray::number(m_dailyValue));
        return withHeaders("application/json",
                           R"({"type":"Feature","properties":{"parameter":{"ALLSKY_SFC_SW_DWN":{)" + days + "}}}}");
    }
    if (path == "/geocodage/reverse")
        return m_isGeocoding ? withHeaders("application/json", geocodingAnswer())
                             : "HTTP/1.0 503 Service Unavailable\r\n\r\n";
    if (path == "/geocodage/search")
        return withHeaders("application/json",
                           R"({"features":[{"geometry":{"type":"Point","coordinates":[0.3402,46.5802]},)"
                           R"("properties":{"label":"Poitiers"}}]})");
    if (path.startsWith("/tiles/map/"))
        return withHeaders("image/png", picture("PNG", QColor(90, 120, 60), 256));
    if (path.startsWith("/tiles/parcel/"))
        return withHeaders("image/png", picture("PNG", QColor(255, 255, 255, 0), 256));
    if (path == "/plan.jpg")
        return withHeaders("image/jpeg", picture("JPG", QColor(200, 180, 150), 640));
    // A path that matches none of the above is still in the log, as it was added before the
    // choice.
    return LocalWebServer::notFound();
}
