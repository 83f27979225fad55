// A server on the loopback address that answers as the site's web services do, and the settings that send the
// program to it.
#pragma once

#include "support/LocalWebServer.h"

#include <QList>
#include <QMutex>

#include <memory>

class SiteServer {
public:
    /// Daily irradiation of every day asked for. Without geocoding, the reverse geocoding answers 503.
    explicit SiteServer(double dailyValue = 4, bool isGeocoding = true);

    /// Points every service setting at it.
    void useForServices() const;
    /// Points them at an address where no one answers.
    static void useStoppedServices();

    QList<QByteArray> requests() const;
    QString address() const { return "http://" + m_server->host(); }

    /// The geocoding answer.
    static QByteArray geocodingAnswer();

private:
    QByteArray answer(const QByteArray& request);

    double m_dailyValue;
    bool m_isGeocoding;
    mutable QMutex m_mutex;
    QList<QByteArray> m_requests;
    std::unique_ptr<LocalWebServer> m_server;
};
