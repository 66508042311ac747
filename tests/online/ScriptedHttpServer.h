#pragma once
// A one-thread HTTP server on 127.0.0.1 for the tests: it records each connection's raw
// request and answers with the next scripted reply (the last one repeats). It runs on the
// test's own event loop, which the client pumps while it waits.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace pomble {

struct ScriptedReply {
    enum Mode { Answer, Silent };
    QByteArray bytes; // written as they are, then the connection is closed
    Mode mode = Answer;
    int delayMs = 0;

    static ScriptedReply ok(const QByteArray &body, int status = 200)
    {
        return {"HTTP/1.0 " + QByteArray::number(status) +
                " X\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body};
    }
    static ScriptedReply redirect(const QByteArray &location)
    {
        return {"HTTP/1.0 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n"};
    }
    static ScriptedReply silent() { return {QByteArray(), Silent}; }
};

class ScriptedHttpServer {
public:
    explicit ScriptedHttpServer(QList<ScriptedReply> script = {ScriptedReply::ok("ok")})
        : script_(std::move(script))
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    QString url(const QString &path) const { return base() + path; }
    const QList<QByteArray> &requests() const { return requests_; }

private:
    void accept()
    {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                if (!complete(*buffer))
                    return;
                requests_.append(*buffer);
                buffer->clear();
                answer(socket, script_.at(qMin(requests_.size(), script_.size()) - 1));
            });
        }
    }

    static bool complete(const QByteArray &request)
    {
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        qsizetype length = 0;
        for (const QByteArray &line : request.left(end).split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-length:"))
                length = l.mid(15).trimmed().toLongLong();
        }
        return request.size() >= end + 4 + length;
    }

    static void answer(QTcpSocket *socket, const ScriptedReply &reply)
    {
        if (reply.mode == ScriptedReply::Silent)
            return;
        const auto send = [socket, bytes = reply.bytes] {
            socket->write(bytes);
            socket->disconnectFromHost();
        };
        if (reply.delayMs > 0)
            QTimer::singleShot(reply.delayMs, socket, send);
        else
            send();
    }

    QTcpServer server_;
    QList<ScriptedReply> script_;
    QList<QByteArray> requests_;
};

} // namespace pomble
