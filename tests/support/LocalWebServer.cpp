/*
 * Serves all connections from one thread that owns the listening socket and its clients and polls
 * them in turn. The constructor returns once the port is known, so host() is valid from then on;
 * answer runs on the server's thread and must guard what it shares.
 */
#include "support/LocalWebServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <map>

LocalWebServer::LocalWebServer(std::function<QByteArray(const QByteArray&)> answer)
{
    // Keeps clients that heed this variable from sending loopback requests through a proxy.
    qputenv("no_proxy", "127.0.0.1");
    m_thread = std::thread([this, answer] {
        constexpr int kPollMs = 20;
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        m_port = server.serverPort();
        m_port.notify_one();
        // A browser opens connections ahead of its requests, and may leave some idle: each is served once its
        // request has come, and the others are not kept waiting meanwhile.
        std::map<QTcpSocket*, QByteArray> requests;
        while (!m_isStopping) {
            // With connections open the wait is 1 ms instead of 20, so that their requests are
            // soon read.
            if (server.waitForNewConnection(requests.empty() ? kPollMs : 1)) {
                while (server.hasPendingConnections())
                    requests[server.nextPendingConnection()];
            }
            for (auto entry = requests.begin(); entry != requests.end();) {
                QTcpSocket& client = *entry->first;
                QByteArray& request = entry->second;
                client.waitForReadyRead(0);
                request += client.readAll();
                const bool isWhole = request.contains("\r\n\r\n");
                if (isWhole) {
                    client.write(answer(request));
                    // The response has to be written out before the socket is deleted below.
                    while (client.bytesToWrite() > 0 && client.waitForBytesWritten())
                        continue;
                    client.close();
                }
                if (isWhole || client.state() == QAbstractSocket::UnconnectedState) {
                    delete &client;
                    entry = requests.erase(entry);
                } else {
                    ++entry;
                }
            }
        }
    });
    // Returns as soon as the port is no longer -1, even if the notification came first.
    m_port.wait(-1);
}

LocalWebServer::~LocalWebServer()
{
    m_isStopping = true;
    m_thread.join();
}
