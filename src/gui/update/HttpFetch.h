#pragma once
// One HTTP transfer, run to its end inside a local event loop so the window
// keeps answering (Cancel cuts it): a probe that reads the headers only, or
// a body into a file or into memory, never more than a limit.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

#include "update/ProxyList.h"

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace qm {

struct FetchResult {
    enum Outcome { Done, Cancelled, Failed, TooLarge, WriteFailed };
    Outcome outcome = Failed;
    int status = 0;           // HTTP status
    qint64 announced = -1;    // Content-Length, -1 when none
    qint64 received = 0;
    QDateTime lastModified;   // invalid when the server gave none
    QString error;            // the reason of a failure, for the log
    QByteArray body;          // the body, when not written to a device
};

class HttpFetch : public QObject {
    Q_OBJECT
public:
    explicit HttpFetch(QObject* parent = nullptr);
    void setProxy(const update::ProxyServer& proxy);
    // No byte for this long cuts a transfer.
    void setStallTimeout(int ms) { stallMs_ = ms; }

    // The headers only: cut as soon as the body starts.
    FetchResult probe(const QUrl& url);
    // The body into sink (or into FetchResult::body when sink is null).
    FetchResult get(const QUrl& url, QIODevice* sink, qint64 limit);
    // Cuts the running transfer; it ends as Cancelled.
    void cancel();
    bool running() const { return reply_ != nullptr; }

    std::function<void(qint64 received, qint64 total)> onProgress;
    std::function<void()> onBodyStart;  // announced size known

private:
    FetchResult run(const QUrl& url, bool probing, QIODevice* sink, qint64 limit);

    QNetworkAccessManager* nam_;
    QNetworkReply* reply_ = nullptr;
    bool cancelled_ = false;
    int stallMs_ = 30000;
};

}  // namespace qm
