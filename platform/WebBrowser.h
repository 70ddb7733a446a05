#pragma once

// A small web browser: a text browser that fetches web pages over http and https, and pages built
// into the program's resources (qrc:), and shows them; it keeps a back and forward history and
// reports each step of a navigation. It shows HTML and plain text only; it runs no scripts, loads
// nothing from local files (no file: addresses, no local images or style sheets) and saves nothing.
// A page that cannot be fetched is replaced by a plain page saying so, and the browser stays
// usable.

#include <QTextBrowser>
#include <QUrl>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace quorinth {

class WebBrowser : public QTextBrowser {
    Q_OBJECT

public:
    // The commands whose availability commandStateChange reports.
    enum Command { GoForwardCommand = 1, GoBackCommand = 2 };

    // The largest page shown; a longer one is dropped as unreachable.
    static constexpr qint64 MaxPageBytes = 4 * 1024 * 1024;

    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

    // Starts loading address, stopping a load still running. Addresses other than http, https and
    // qrc ones are ignored, as is a navigation that a beforeNavigate listener cancels.
    void navigate(const QUrl& address);
    // Load the previous or next page of the history; throw StatementFailed when there is none.
    void goBack();
    void goForward();
    bool canGoBack() const;
    bool canGoForward() const;

    // The address of the page shown (empty before the first page arrives).
    QUrl address() const;
    bool isLoading() const { return reply_ != nullptr; }

signals:
    // Raised before a navigation starts; a listener may set cancel to true to stop it.
    void beforeNavigate(const QUrl& address, bool& cancel);
    void downloadBegin();
    // Bytes received so far and the page's length (0 while unknown); progress -1 at the end.
    void progressChange(int progress, int maximum);
    void downloadComplete();
    // Whether going back or forward (a Command) has become possible or impossible.
    void commandStateChange(int command, bool enabled);
    // A navigation has ended with the page, or the plain page in its place, on show.
    void navigateComplete(const QUrl& address);

protected:
    // Resources a page names (images, style sheets) are never fetched, so a page cannot make the
    // browser read local files.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void start(const QUrl& address, int historyIndex);
    void stop();
    void received();
    void finished();
    void showPage(const QNetworkReply& reply, const QByteArray& body);
    void showUnreachable(const QUrl& address, const QString& reason);
    void enterHistory(const QUrl& address);
    void reportCommandStates();
    void linkClicked(const QUrl& link);

    QNetworkAccessManager* network_;
    QNetworkReply* reply_ = nullptr; // the load running, if any
    QByteArray body_;
    int maximum_ = 0;
    bool tooLarge_ = false;
    int pendingIndex_ = -1; // the history entry being loaded; -1 for a new page

    std::vector<QUrl> history_;
    int current_ = -1;
};

} // namespace quorinth
