/*
 * Serves registered pages to tests over loopback TCP. The constructor listens on a free port.
 * accept() hooks each new socket so that answer() runs once the blank line ending the headers has
 * arrived. answer() records the requested path and writes a complete response, or, for a held
 * path, the headers and half the body, storing the socket and the remainder until release().
 * UnreachableLocalAddress and WaitUntil are free helpers for tests that need a dead port or an
 * event-driven wait.
 */
#include "support/LocalHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace quorinth {

namespace {

const QByteArray HeaderEnd = "\r\n\r\n";

// Any status other than 200 or 302 is written as 404.
QByteArray statusLine(int status) {
    switch (status) {
    case 200:
        return "200 OK";
    case 302:
        return "302 Found";
    default:
        return "404 Not Found";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

QUrl LocalHttpServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

void LocalHttpServer::addPage(const QString& path, const QByteArray& body,
                              const QByteArray& contentType) {
    // QHash::insert replaces a page already added at the same path, including a redirect.
    pages_.insert(path, Page{200, contentType, body, {}});
}

void LocalHttpServer::addRedirect(const QString& path, const QString& target) {
    pages_.insert(path, Page{302, "text/html", {}, target.toUtf8()});
}

void LocalHttpServer::release() {
    for (const Held& held : std::as_const(held_)) {
        // The QPointer is null once the client has disconnected and deleteLater has destroyed the
        // socket, so that socket is skipped.
        if (held.socket) {
            held.socket->write(held.rest);
            held.socket->disconnectFromHost();
        }
    }
    held_.clear();
}

void LocalHttpServer::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // peek leaves the bytes buffered, so answer() still reads the whole request; a request
            // whose header end comes in a later packet is answered on that later readyRead.
            if (socket->peek(64 * 1024).contains(HeaderEnd)) {
                answer(*socket);
            }
        });
    }
}

void LocalHttpServer::answer(QTcpSocket& socket) {
    const QByteArray request = socket.readAll();
    // The path is the second space-separated field of the request line: "GET /a?b HTTP/1.1" gives
    // "/a?b", so a query must match a registered path exactly.
    const QString path = QString::fromLatin1(request.split(' ').value(1));
    requests_.append(path);
    const Page page = pages_.value(path, Page{404, "text/plain", "not found", {}});

    QByteArray headers =
        "HTTP/1.1 " + statusLine(page.status) + "\r\nContent-Type: " + page.contentType +
        "\r\nContent-Length: " + QByteArray::number(page.body.size()) + "\r\nConnection: close\r\n";
    if (!page.location.isEmpty()) {
        headers += "Location: " + page.location + "\r\n";
    }
    headers += "\r\n";

    if (heldPaths_.contains(path)) {
        // The first half rounds down: an 11-byte body sends 5 bytes now and 6 on release().
        const qsizetype half = page.body.size() / 2;
        socket.write(headers + page.body.left(half));
        held_.append(Held{&socket, page.body.mid(half)});
        return;
    }
    socket.write(headers + page.body);
    socket.disconnectFromHost();
}

QUrl UnreachableLocalAddress() {
    // The port is free when probed; closing the probe leaves nothing listening there.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/Sponsors.htm").arg(port));
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wakeUp; // keeps the wait for events short, so the deadline is checked
    wakeUp.start(10);
    while (!condition() && !deadline.hasExpired()) {
        // The 10 ms timer guarantees an event, so this blocking wait returns often enough for the
        // deadline check.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return condition();
}

} // namespace quorinth
