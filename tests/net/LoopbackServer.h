#pragma once
// A small HTTP server on 127.0.0.1 and an ephemeral port, run in its own
// thread so a test may block (on a process, on a nested event loop) while it
// answers. It serves chosen routes, can misbehave on purpose, and stops by
// itself after a while even when a test forgets it.
#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QThread>

class QSemaphore;

namespace qm::test {

struct Route {
    int status = 200;
    QByteArray body;
    QDateTime lastModified;  // none when invalid
    QByteArray location;     // a redirect's target
    qint64 announced = -2;   // Content-Length: -2 the body's, -1 none, else this number
    qint64 cutAfter = -1;    // close the connection after this many body bytes
    bool endless = false;    // body bytes for ever, until the client goes
    int stallMs = 0;         // wait before the body
};

class LoopbackServer : public QThread {
public:
    explicit LoopbackServer(int lifetimeMs = 120000);
    ~LoopbackServer() override;

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    void set(const QString& path, const Route& route);
    void remove(const QString& path);
    int hits(const QString& path) const;
    Route route(const QString& path, bool* found) const;

protected:
    void run() override;

private:
    mutable QMutex mutex_;
    QMap<QString, Route> routes_;
    QMap<QString, int> hits_;
    int lifetimeMs_;
    quint16 port_ = 0;
    QSemaphore* ready_ = nullptr;
};

}  // namespace qm::test
