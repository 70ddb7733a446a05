#pragma once

// A small web server on 127.0.0.1 for tests of the web browser: it serves fixed pages by path,
// records the paths asked for and can hold the second half of a page back until released. Tests
// never reach outside the machine.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <functional>

namespace quorinth {

class LocalHttpServer : public QObject {
public:
    // Listens on 127.0.0.1 at a free port.
    LocalHttpServer();

    QUrl url(const QString& path) const;
    void addPage(const QString& path, const QByteArray& body,
                 const QByteArray& contentType = "text/html");
    void addRedirect(const QString& path, const QString& target);
    // Answers for path send the headers and the first half of the body, and the rest on release.
    void holdBack(const QString& path) { heldPaths_.append(path); }
    void release();

    // The paths asked for, in order.
    const QStringList& requests() const { return requests_; }

private:
    struct Page {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        QByteArray location;
    };
    struct Held {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };

    void accept();
    void answer(QTcpSocket& socket);

    QTcpServer server_;
    QHash<QString, Page> pages_;
    QStringList heldPaths_;
    QList<Held> held_;
    QStringList requests_;
};

// An http address on 127.0.0.1 at which nothing listens.
QUrl UnreachableLocalAddress();

// Runs the event loop until condition holds or timeoutMs has passed; returns condition().
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

} // namespace quorinth
