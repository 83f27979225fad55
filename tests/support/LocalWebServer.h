// A web server on this machine, in a thread of its own, for as long as it lives.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

class LocalWebServer {
public:
    /// `answer` gets the head of a request and returns the whole response.
    explicit LocalWebServer(std::function<QByteArray(const QByteArray& request)> answer);
    ~LocalWebServer();

    /// "127.0.0.1:port"
    QString host() const { return "127.0.0.1:" + QString::number(m_port); }

    static QByteArray ok(const QByteArray& body) { return "HTTP/1.0 200 OK\r\n\r\n" + body; }
    static QByteArray redirect(const QByteArray& url) { return "HTTP/1.0 302 Found\r\nLocation: " + url + "\r\n\r\n"; }
    static QByteArray notFound() { return "HTTP/1.0 404 Not Found\r\n\r\n"; }

private:
    std::atomic<int> m_port = -1;
    std::atomic<bool> m_isStopping = false;
    std::thread m_thread;
};
