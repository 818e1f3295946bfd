#pragma once
// The web update's steps, shared by the update window and quillmap-cli:
// the check, the download of the program with its signature, and the hand
// over to the updater. Every step writes its lines through the journal.
#include <QObject>
#include <QString>
#include <functional>

#include "update/UpdateConfig.h"

class QUrl;

namespace qm {

class HttpFetch;

class WebUpdate : public QObject {
    Q_OBJECT
public:
    explicit WebUpdate(UpdateConfig config, QObject* parent = nullptr);

    // VoirNouvelle: 0 not newer, 1 newer, 2 failure (logged).
    int check();
    // bTelechClick: true when a verified newer program waits beside the installed one.
    bool download();
    // bInstallerClick up to starting the updater: true when it started.
    bool install();
    // Cancel: the running transfer ends as cut by the user.
    void cancel();

    // NouvelleVersion: the server's file against a local file, by calendar day.
    int NouvelleVersion(const QUrl& url, const QString& localPath);

    bool aborted() const { return abortFlag_; }
    const UpdateConfig& config() const { return config_; }
    QString downloadedProgram() const;
    HttpFetch& fetch() const { return *fetch_; }

    std::function<void(const QString& text, unsigned colour)> journal;
    std::function<void(qint64 received, qint64 total)> progress;  // total < 0: unknown
    std::function<void(const QString&)> status;                   // the byte counter's text
    std::function<void(const QString&)> caption;
    std::function<void()> dot;  // a progress event while the window opens and checks

private:
    QUrl programUrl() const;
    void log(const char* text, unsigned colour);
    // Fetches url into a temporary file of dir and checks its signature;
    // gives the verified file's temporary path, or "" after logging why.
    QString fetchVerified(const QUrl& url, const QString& dir, const QString& name, QByteArray* bytesOut);
    bool verify(const QByteArray& bytes, const QUrl& url);

    QString publishedUpdater();
    void sweep();

    UpdateConfig config_;
    HttpFetch* fetch_;
    bool abortFlag_ = false;
    bool probing_ = false;
};

}  // namespace qm
