#include "support/LocalWebServer.h"

#include <QTcpServer>
#include <QTcpSocket>

LocalWebServer::LocalWebServer(std::function<QByteArray(const QByteArray&)> answer)
{
    qputenv("no_proxy", "127.0.0.1");
    m_thread = std::thread([this, answer] {
        constexpr int kPollMs = 20;
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        m_port = server.serverPort();
        m_port.notify_one();
        while (!m_isStopping) {
            if (!server.waitForNewConnection(kPollMs))
                continue;
            QTcpSocket& client = *server.nextPendingConnection();
            QByteArray request;
            while (!request.contains("\r\n\r\n") && client.waitForReadyRead())
                request += client.readAll();
            client.write(answer(request));
            while (client.bytesToWrite() > 0 && client.waitForBytesWritten())
                continue;
            client.close();
        }
    });
    m_port.wait(-1);
}

LocalWebServer::~LocalWebServer()
{
    m_isStopping = true;
    m_thread.join();
}
