/*
 * Runs the loopback HTTP server. run() listens on an ephemeral localhost port in the server thread
 * and makes one Exchange per connection. Each Exchange parses the request line, looks the path up
 * in the route table and writes the headers, then the body. The route table and hit counts are
 * shared between the test thread and the server thread, so set, remove, hits and route all take
 * the mutex. The body goes out in pieces of up to 64 KiB driven by bytesWritten, which lets a
 * route stall, cut the connection or stream without end.
 */
#include "LoopbackServer.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QLocale>
#include <QMutexLocker>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace qm::test {

namespace {

// 2 << 30 is 2 GiB, the most an endless body sends before closing.
constexpr qint64 kEndlessCap = qint64(2) << 30;  // even an endless body stops somewhere

// The C locale keeps day and month names in English, as HTTP dates need, whatever the system
// locale is.
QByteArray HttpDate(const QDateTime& t) {
    return QLocale::c().toString(t.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
}

// One connection: read the request line and headers, then answer.
class Exchange : public QObject {
public:
    // The socket is reparented so it is deleted with the exchange. Disconnection deletes the
    // exchange, and each finished write asks for the next piece.
    Exchange(QTcpSocket* socket, LoopbackServer& server, QObject* parent)
        : QObject(parent), socket_(socket), server_(server) {
        socket_->setParent(this);
        connect(socket_, &QTcpSocket::readyRead, this, [this] { read(); });
        connect(socket_, &QTcpSocket::disconnected, this, [this] { deleteLater(); });
        connect(socket_, &QTcpSocket::bytesWritten, this, [this] { more(); });
    }

private:
    void read() {
        request_ += socket_->readAll();
        // Answers once, and only after the blank line that ends the headers has arrived. Any
        // request body is not parsed.
        if (answered_ || !request_.contains("\r\n\r\n")) return;
        answered_ = true;
        // The path is the second space-separated word of the request line, or empty if there is
        // none.
        const QList<QByteArray> line = request_.left(request_.indexOf("\r\n")).split(' ');
        QString path = line.size() > 1 ? QString::fromLatin1(line[1]) : QString();
        // Asked as a proxy, it serves its own routes.
        if (path.startsWith(QLatin1String("http://"))) path = path.mid(path.indexOf(QLatin1Char('/'), 7));
        bool found = false;
        // Every request is counted under its path, even when no route matches and a 404 is made
        // up.
        route_ = server_.route(path, &found);
        if (!found) {
            route_ = Route();
            route_.status = 404;
            route_.body = "not here";
        }
        // Connection: close lets a body without Content-Length end when the connection closes.
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route_.status) + " X\r\nConnection: close\r\n";
        if (route_.lastModified.isValid()) head += "Last-Modified: " + HttpDate(route_.lastModified) + "\r\n";
        if (!route_.location.isEmpty()) head += "Location: " + route_.location + "\r\n";
        // Announced -2 uses the real body size and -1 sends no length. An endless body never gets
        // a length.
        const qint64 length = route_.announced == -2 ? route_.body.size() : route_.announced;
        if (length >= 0 && !route_.endless) head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        socket_->write(head + "\r\n");
        // With a stall the body waits on a timer. The more() call just after returns at once
        // because started_ is still false.
        if (route_.stallMs > 0)
            QTimer::singleShot(route_.stallMs, this, [this] { started_ = true; more(); });
        else
            started_ = true;
        more();
    }

    // Feeds the body a piece at a time, so a cut or an endless body is real.
    void more() {
        // Holds back while over 256 KiB is queued. The next bytesWritten resumes it.
        if (!started_ || done_ || socket_->bytesToWrite() > 256 * 1024) return;
        // cutAfter wins over endless, which wins over the body's size. cutAfter 0 sends the
        // headers only.
        const qint64 limit = route_.cutAfter >= 0 ? route_.cutAfter : route_.endless ? kEndlessCap : route_.body.size();
        // Reaching the limit closes the connection, which is how the client sees a cut.
        if (sent_ >= limit) {
            done_ = true;
            socket_->disconnectFromHost();
            return;
        }
        const qint64 n = qMin<qint64>(64 * 1024, limit - sent_);
        const QByteArray piece = route_.endless ? QByteArray(static_cast<int>(n), 'e') : route_.body.mid(sent_, n);
        sent_ += n;
        socket_->write(piece);
    }

    QTcpSocket* socket_;
    LoopbackServer& server_;
    QByteArray request_;
    Route route_;
    bool answered_ = false, started_ = false, done_ = false;
    qint64 sent_ = 0;
};

}  // namespace

// Blocks until run() has bound its port and signalled, so url() is right as soon as the
// constructor returns. The semaphore lives only for this wait.
LoopbackServer::LoopbackServer(int lifetimeMs) : lifetimeMs_(lifetimeMs) {
    QSemaphore ready;
    ready_ = &ready;
    start();
    ready.acquire();
    ready_ = nullptr;
}

// Stops the event loop and waits for the thread, so the server and its connections are gone before
// the routes are destroyed.
LoopbackServer::~LoopbackServer() {
    quit();
    wait();
}

void LoopbackServer::set(const QString& path, const Route& route) {
    QMutexLocker lock(&mutex_);
    routes_[path] = route;
}

void LoopbackServer::remove(const QString& path) {
    QMutexLocker lock(&mutex_);
    routes_.remove(path);
}

int LoopbackServer::hits(const QString& path) const {
    QMutexLocker lock(&mutex_);
    return hits_.value(path);
}

Route LoopbackServer::route(const QString& path, bool* found) const {
    QMutexLocker lock(&mutex_);
    // route() is const for callers but still counts the hit, hence the cast under the lock.
    const_cast<LoopbackServer*>(this)->hits_[path] += 1;
    *found = routes_.contains(path);
    return routes_.value(path);
}

void LoopbackServer::run() {
    auto server = std::make_unique<QTcpServer>();
    // Port 0 lets the system pick a free port, which is read back on the next line.
    server->listen(QHostAddress::LocalHost, 0);
    port_ = server->serverPort();
    // Exchanges are children of the server, so they live in this thread and are deleted with it.
    QObject::connect(server.get(), &QTcpServer::newConnection, server.get(), [this, s = server.get()] {
        while (QTcpSocket* socket = s->nextPendingConnection()) new Exchange(socket, *this, s);
    });
    // Stops the thread after lifetimeMs_ even if the destructor never runs.
    QTimer::singleShot(lifetimeMs_, server.get(), [this] { quit(); });
    ready_->release();
    exec();
    server->close();
    server.reset();  // open connections are its children
}

}  // namespace qm::test
