/*
 * Runs each navigation through one network reply at a time. start gives listeners the chance to
 * cancel, stops any running load, and issues a GET whose readyRead and finished signals feed
 * received and finished. received adds to the body and reports progress, aborting once the body
 * passes MaxPageBytes. finished shows the page, plain text or a notice page, records the address
 * reached, and reports the back and forward states. The history is a vector with a current index;
 * pendingIndex_ tells finished whether to overwrite an entry or append a new one.
 */
#include "platform/WebBrowser.h"

#include "platform/core/Errors.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <algorithm>
#include <limits>

namespace quorinth {

namespace {

// A server that stops answering ends the load after this long.
constexpr int TransferTimeoutMs = 30000;

// Web pages over http and https, and pages built into the program's own resources (qrc:).
bool isNavigable(const QUrl& address) {
    if (!address.isValid()) {
        return false;
    }
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("qrc")) {
        return true;
    }
    // A qrc address needs no host, but an http or https one must name one, so an http address that
    // parses without a host is refused.
    return !address.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Byte counts as the events carry them, one below the largest int so that a listener may add 1.
int clampToInt(qint64 value) {
    return int(std::min<qint64>(value, std::numeric_limits<int>::max() - 1));
}

// The media type of a reply without its parameters, e.g. "text/html".
QString mediaType(const QNetworkReply& reply) {
    return reply.header(QNetworkRequest::ContentTypeHeader)
        .toString()
        .section(u';', 0, 0)
        .trimmed()
        .toLower();
}

// The text of an HTML page: in the character set its reply or its own head names, else UTF-8.
QString decodeHtml(const QNetworkReply& reply, const QByteArray& body) {
    const QString contentType = reply.header(QNetworkRequest::ContentTypeHeader).toString();
    const qsizetype charsetAt =
        contentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    if (charsetAt >= 0) {
        // mid skips the eight characters of "charset=", so "text/html; charset=\"ISO-8859-1\""
        // yields ISO-8859-1; a name Qt does not know falls through to the page's own head, then to
        // UTF-8.
        const QByteArray charset =
            contentType.mid(charsetAt + 8).section(u';', 0, 0).remove(u'"').trimmed().toLatin1();
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) {
            return decoder.decode(body);
        }
    }
    QStringDecoder decoder = QStringDecoder::decoderForHtml(body);
    return decoder.isValid() ? QString(decoder.decode(body)) : QString::fromUtf8(body);
}

QString noticePage(const QString& heading, const QUrl& address, const QString& detail) {
    // Every part is escaped, so an error string or an address cannot add markup to the notice.
    return QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p>")
        .arg(heading.toHtmlEscaped(), address.toDisplayString().toHtmlEscaped(),
             detail.toHtmlEscaped());
}

} // namespace

WebBrowser::WebBrowser(QWidget* parent)
    : QTextBrowser(parent), network_(new QNetworkAccessManager(this)) {
    // QTextBrowser follows no link itself; linkClicked decides instead, so every followed link
    // passes through navigate and its scheme check.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &WebBrowser::linkClicked);
}

WebBrowser::~WebBrowser() {
    if (reply_) {
        // Disconnecting first keeps the finished signal that abort raises from reaching finished
        // while this object is being destroyed.
        reply_->disconnect(this);
        reply_->abort();
    }
}

void WebBrowser::navigate(const QUrl& address) {
    if (isNavigable(address)) {
        start(address, -1);
    }
}

void WebBrowser::goBack() {
    if (!canGoBack()) {
        throw StatementFailed("there is no page to go back to");
    }
    // Handing start the entry's index makes finished overwrite that entry instead of appending
    // one, so the forward entries survive.
    start(history_[current_ - 1], current_ - 1);
}

void WebBrowser::goForward() {
    if (!canGoForward()) {
        throw StatementFailed("there is no page to go forward to");
    }
    start(history_[current_ + 1], current_ + 1);
}

bool WebBrowser::canGoBack() const {
    return current_ > 0;
}

bool WebBrowser::canGoForward() const {
    return current_ >= 0 && current_ + 1 < int(history_.size());
}

QUrl WebBrowser::address() const {
    return current_ >= 0 ? history_[current_] : QUrl();
}

QVariant WebBrowser::loadResource(int type, const QUrl& name) {
    return {};
}

void WebBrowser::start(const QUrl& address, int historyIndex) {
    bool cancel = false;
    // cancel is a reference, so only a listener connected directly, one that runs before emit
    // returns, can stop the navigation.
    emit beforeNavigate(address, cancel);
    if (cancel) {
        return;
    }
    stop();
    pendingIndex_ = historyIndex;
    body_.clear();
    maximum_ = 0;
    tooLarge_ = false;

    QNetworkRequest request(address);
    // Redirects are followed except from https to http; finished takes the final address from
    // reply->url(), and that address enters the history.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(TransferTimeoutMs);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &WebBrowser::received);
    connect(reply_, &QNetworkReply::finished, this, &WebBrowser::finished);
    emit downloadBegin();
}

// Drops a load still running; its download ends without a page.
void WebBrowser::stop() {
    if (!reply_) {
        return;
    }
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    // Disconnecting before abort keeps the aborted reply's finished signal from running finished,
    // which takes reply_ to be the reply that ended.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    emit downloadComplete();
}

// Progress is reported with every piece of the page that arrives.
void WebBrowser::received() {
    body_ += reply_->readAll();
    if (body_.size() > MaxPageBytes) {
        tooLarge_ = true;
        reply_->abort(); // finishes the reply at once
        return;
    }
    // A missing Content-Length reads as 0, which leaves the maximum reported as unknown.
    const qint64 length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    maximum_ = length > 0 ? clampToInt(length) : 0;
    emit progressChange(clampToInt(body_.size()), maximum_);
}

void WebBrowser::finished() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    if (!tooLarge_) {
        body_ += reply->readAll();
    }
    const QUrl reached = reply->url();
    emit progressChange(-1, maximum_);
    emit downloadComplete();

    if (tooLarge_) {
        setHtml(noticePage(tr("This page cannot be reached."), reached,
                           tr("The page is too large to show.")));
    } else if (reply->error() != QNetworkReply::NoError) {
        showUnreachable(reached, reply->errorString());
    } else {
        showPage(*reply, body_);
    }
    body_.clear();
    // Every load that ends enters the history, failed ones included, so back and forward can
    // return to an address that could not be reached.
    enterHistory(reached);
    reportCommandStates();
    emit navigateComplete(reached);
}

void WebBrowser::showPage(const QNetworkReply& reply, const QByteArray& body) {
    const QString type = mediaType(reply);
    if (type == QLatin1String("text/html") || type.isEmpty()) {
        setHtml(decodeHtml(reply, body));
    } else if (type.startsWith(QLatin1String("text/"))) {
        setPlainText(QString::fromUtf8(body));
    } else {
        setHtml(noticePage(tr("This page cannot be shown."), reply.url(),
                           tr("The address holds a file of type %1, which is neither shown "
                              "nor saved.")
                               .arg(type)));
        return;
    }
    if (reply.url().hasFragment()) {
        scrollToAnchor(reply.url().fragment());
    }
}

void WebBrowser::showUnreachable(const QUrl& address, const QString& reason) {
    setHtml(noticePage(tr("This page cannot be reached."), address, reason));
}

void WebBrowser::enterHistory(const QUrl& address) {
    // A back or forward load overwrites its entry with the address reached, which can differ from
    // the one stored after a redirect.
    if (pendingIndex_ >= 0 && pendingIndex_ < int(history_.size())) {
        current_ = pendingIndex_;
        history_[current_] = address;
        return;
    }
    // A new page drops the entries after the current one: at index 1 of [a, b, c], loading d gives
    // [a, b, d] with current_ 2; before the first page current_ is -1 and resize(0) leaves the
    // history empty.
    history_.resize(current_ + 1);
    history_.push_back(address);
    current_ = int(history_.size()) - 1;
}

void WebBrowser::reportCommandStates() {
    emit commandStateChange(GoForwardCommand, canGoForward());
    emit commandStateChange(GoBackCommand, canGoBack());
}

// A link to a place on the page shown scrolls there; any other link is followed.
void WebBrowser::linkClicked(const QUrl& link) {
    const QUrl target = address().resolved(link);
    const bool samePage =
        target.adjusted(QUrl::RemoveFragment) == address().adjusted(QUrl::RemoveFragment);
    if (samePage && target.hasFragment()) {
        scrollToAnchor(target.fragment());
        return;
    }
    navigate(target);
}

} // namespace quorinth
