/*
 * Runs one HTTP GET per call and waits in a local event loop until the reply finishes, so the
 * caller gets a filled FetchResult back while the interface keeps handling events. Both probe and
 * get go through run: handlers on the reply read the final headers once, then stream chunks into a
 * device or into memory, aborting the reply when a probe has its headers, the limit is passed or a
 * write fails. A cancel, which can only come from an event handled during the loop, sets a flag
 * and aborts the reply held in reply_. After the loop, the outcome is decided from those flags and
 * the reply's error.
 */
#include "update/HttpFetch.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace qm {

// Without an explicit proxy, the manager would use the application-wide default; NoProxy makes
// transfers go direct until setProxy says otherwise.
HttpFetch::HttpFetch(QObject* parent) : QObject(parent), nam_(new QNetworkAccessManager(this)) {
    nam_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void HttpFetch::setProxy(const update::ProxyServer& proxy) {
    // A proxy that was not found resets the manager to direct connections, so an earlier proxy
    // does not linger.
    if (proxy.found)
        nam_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(proxy.host),
                                     static_cast<quint16>(proxy.port)));
    else
        nam_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

FetchResult HttpFetch::probe(const QUrl& url) { return run(url, true, nullptr, 0); }

FetchResult HttpFetch::get(const QUrl& url, QIODevice* sink, qint64 limit) { return run(url, false, sink, limit); }

void HttpFetch::cancel() {
    cancelled_ = true;
    if (reply_) reply_->abort();
}

FetchResult HttpFetch::run(const QUrl& url, bool probing, QIODevice* sink, qint64 limit) {
    FetchResult r;
    // Reset for each transfer, so a cancel of an earlier transfer does not mark this one
    // Cancelled.
    cancelled_ = false;
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    // A redirect may not take the transfer to another host, port or scheme.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // When no data arrives for stallMs_ (30000 by default), Qt aborts the reply. Since cancelled_
    // stays false, the transfer then ends as Failed, carrying the reply's error text.
    request.setTransferTimeout(stallMs_);
    // Compressed bodies would make the received length differ from the file's.
    request.setRawHeader("Accept-Encoding", "identity");

    QNetworkReply* reply = nam_->get(request);
    reply_ = reply;
    bool headersRead = false;
    bool cut = false;
    // The abort makes the reply finish, which ends the loop. The flag keeps it to one abort and
    // lets the probe branch tell this deliberate cut from a real failure.
    auto cutOff = [&] {
        if (cut) return;
        cut = true;
        reply->abort();
    };
    // 3xx statuses are skipped while the redirect is followed, so the status, Content-Length (-1
    // when absent) and Last-Modified are those of the final response.
    auto readHeaders = [&] {
        if (headersRead) return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400) return;  // a redirect being followed
        headersRead = true;
        r.status = status;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        r.announced = length.isValid() ? length.toLongLong() : -1;
        r.lastModified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
        if (probing) {
            cutOff();  // the headers are all a check needs
            return;
        }
        // Example: limit 4096 and Content-Length 10000 with status 200 gives TooLarge before any
        // byte is stored. Without a Content-Length, announced is -1 and only the received count
        // can trip the limit.
        if (r.status == 200 && r.announced > limit) {
            r.outcome = FetchResult::TooLarge;
            cutOff();
            return;
        }
        if (onBodyStart) onBodyStart();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, readHeaders);
    connect(reply, &QNetworkReply::readyRead, this, [&] {
        readHeaders();
        if (probing) return;
        // Once TooLarge or WriteFailed is set, or for a non-200 status, later chunks are dropped
        // unread.
        if (r.outcome != FetchResult::Failed || r.status != 200) return;
        const QByteArray chunk = reply->readAll();
        r.received += chunk.size();
        // Example: limit 4096, 4000 bytes already received, and a 200-byte chunk gives 4200, so
        // the result is TooLarge and that chunk is neither written nor kept.
        if (r.received > limit) {
            r.outcome = FetchResult::TooLarge;
            cutOff();
            return;
        }
        if (sink) {
            if (sink->write(chunk) != chunk.size()) {
                r.outcome = FetchResult::WriteFailed;
                r.error = sink->errorString();
                cutOff();
                return;
            }
        } else {
            r.body += chunk;
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [&](qint64 received, qint64 total) {
        // A body kept in memory is a signature: too small to show.
        if (onProgress && (probing || sink)) onProgress(received, total);
    });

    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not emit finished again, so entering the loop would
    // never return.
    if (!reply->isFinished()) loop.exec();
    // Run once more for a reply that finished without emitting the header or data signals.
    readHeaders();
    // Cleared first, so running() is false and a late cancel cannot abort this finished reply.
    reply_ = nullptr;
    // The handlers above hold this frame's locals.
    reply->disconnect(this);

    // A cancel outranks every other outcome.
    if (cancelled_) {
        r.outcome = FetchResult::Cancelled;
    } else if (r.outcome == FetchResult::TooLarge || r.outcome == FetchResult::WriteFailed) {
        // already decided
    } else if (probing) {
        // Cut on purpose once the body started: the headers decide.
        const bool ended = reply->error() == QNetworkReply::NoError ||
                           (cut && reply->error() == QNetworkReply::OperationCanceledError);
        // Example: a probe answered by 404 ends as Failed with the error "HTTP 404".
        if (ended && r.status == 200) r.outcome = FetchResult::Done;
        else r.error = ended ? QStringLiteral("HTTP %1").arg(r.status) : reply->errorString();
    } else if (reply->error() != QNetworkReply::NoError) {
        r.error = reply->errorString();
    } else if (r.status != 200) {
        r.error = QStringLiteral("HTTP %1").arg(r.status);
    } else {
        r.outcome = FetchResult::Done;
    }
    // Deferred deletion, because the reply may still be inside its own signal emission.
    reply->deleteLater();
    return r;
}

}  // namespace qm
