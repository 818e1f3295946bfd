/*
 * Decides and carries out an update. check compares the server's Last-Modified day for the program
 * with the installed file's date. download repeats that comparison, then fetches into a temporary
 * file, checks size, signature and release stamp, and renames the file to the downloaded path.
 * install checks that the folder is writable, gets an updater (the published one, verified, or the
 * installed one) and starts it detached. abortFlag_ is shared by all three: check and cancel set
 * it, and download refuses while it is set. Each optional callback reports progress to the window.
 */
#include "update/WebUpdate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>
#include <cstdio>

#include "update/DownloadRules.h"
#include "update/HttpFetch.h"
#include "update/Signature.h"
#include "update/UpdateTexts.h"
#include "update/VersionCheck.h"

namespace qm {

using namespace update;

namespace {
// Turns a date into a day number, so the comparison is by whole days and ignores time of day.
long long DayOf(const QDate& d) { return DayNumber(d.year(), d.month(), d.day()); }
}  // namespace

WebUpdate::WebUpdate(UpdateConfig config, QObject* parent)
    : QObject(parent), config_(std::move(config)), fetch_(new HttpFetch(this)) {
    fetch_->setProxy(config_.proxy);
    // Every event adds a dot; a probe adds nothing more. Example: received 1536000 of 3072000
    // shows "1500 / 3000 ko", since each value is shifted right by 10.
    fetch_->onProgress = [this](qint64 received, qint64 total) {
        if (dot) dot();
        if (probing_) return;
        if (progress) progress(received, total);
        // Every event shows the count: chunk sizes rarely land on a multiple of 32.
        if (status && total > 0) status(QStringLiteral("%1 / %2 ko").arg(received >> 10).arg(total >> 10));
    };
}

void WebUpdate::log(const char* text, unsigned colour) {
    if (journal) journal(QString::fromLatin1(text), colour);
}

QUrl WebUpdate::programUrl() const {
    return QUrl(QString::fromStdString(JoinUrl(config_.server.toStdString(),
                                               ProgramResource(config_.updatePath.toStdString(),
                                                               config_.programName.toStdString()))));
}

QString WebUpdate::downloadedProgram() const {
    return QString::fromStdString(DownloadedPath(config_.binFolder.toStdString(), config_.programName.toStdString()));
}

void WebUpdate::sweep() { SweepLeftovers(config_.binFolder.toStdString()); }

// The flag is set before the transfer is aborted, so the failed fetch that follows is reported as
// a time-out. The (0, -1) empties the bar.
void WebUpdate::cancel() {
    abortFlag_ = true;
    if (progress) progress(0, -1);
    fetch_->cancel();
}

// Any missing piece gives kCheckFailed: a probe that did not end Done, no Last-Modified, or no
// installed file. The server time is taken in local time before its date is used, so both days
// count on the same clock.
int WebUpdate::NouvelleVersion(const QUrl& url, const QString& localPath) {
    probing_ = true;
    const FetchResult f = fetch_->probe(url);
    probing_ = false;
    const QFileInfo local(localPath);
    if (f.outcome != FetchResult::Done || !f.lastModified.isValid() || !local.isFile()) return kCheckFailed;
    return CompareByDay(DayOf(f.lastModified.toLocalTime().date()), DayOf(local.lastModified().date()));
}

int WebUpdate::check() {
    // No server leaves abortFlag_ set, so a following download refuses at once.
    if (config_.server.isEmpty()) {
        abortFlag_ = true;
        log(kTestingConnection, kGreen);
        log(kServerNotFound, kRed);
        log(kNoServerAdvice, kBlue);
        return kCheckFailed;
    }
    const int result = NouvelleVersion(programUrl(), config_.installedProgram());
    // Anything but newer sets abortFlag_, so Download cannot go on after it.
    abortFlag_ = result != kNewer;
    switch (result) {
    case kNotNewer: log(kLastVersion, kGreen); break;
    case kNewer:
        if (journal)
            journal(QString::fromLatin1(kNewVersion) + QString::fromLatin1(kOnlyExecutables) + QStringLiteral("\r\n") +
                        QString::fromLatin1(kNoDocumentation),
                    kGreen);
        break;
    default:
        log(kTestingConnection, kGreen);
        log(kServerNotFound, kRed);
        break;
    }
    return result;
}

bool WebUpdate::verify(const QByteArray& bytes, const QUrl& url) {
    PublicKey key{};
    if (!ParsePublicKey(config_.publicKey.toStdString(), key)) {
        log(kNoKey, kRed);
        return false;
    }
    // The signature is fetched into memory from the program's URL plus the suffix, and may hold no
    // more than 4096 bytes.
    const FetchResult sig = fetch_->get(QUrl(url.toString() + QLatin1String(kSignatureSuffix)), nullptr, 4096);
    if (sig.outcome == FetchResult::Cancelled) {
        log(kTimeOut, kOrange);
        return false;
    }
    if (sig.outcome != FetchResult::Done) {
        log(kNoSignature, kRed);
        return false;
    }
    if (!VerifySignature(bytes.toStdString(), sig.body.toStdString(), key)) {
        log(kBadSignature, kRed);
        return false;
    }
    return true;
}

QString WebUpdate::fetchVerified(const QUrl& url, const QString& dir, const QString& name, QByteArray* bytesOut) {
    // Until verified the body lives under a temporary name, readable by its owner only.
    QTemporaryFile file(dir + name + QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        log(kInstallationFailed, kRed);
        log(kVerifyRights, kBlue);
        return {};
    }
    const FetchResult f = fetch_->get(url, &file, config_.maxBody);
    // Flushed before reading back, so every byte written is on disk; a failed flush is reported
    // only after the fetch's own outcome.
    const bool flushed = file.flush();
    switch (f.outcome) {
    case FetchResult::Done: break;
    case FetchResult::Cancelled: log(kTimeOut, kOrange); return {};
    case FetchResult::TooLarge: log(kTooLarge, kRed); return {};
    case FetchResult::WriteFailed:
        log(kWriteFailed, kRed);
        if (journal) journal(f.error, kRed);
        return {};
    case FetchResult::Failed:
        // A failure after cancel has set abortFlag_ is logged as a time-out, without the URL and
        // error; otherwise both go to the log.
        log(abortFlag_ ? kTimeOut : kConnectionFailed, abortFlag_ ? kOrange : kRed);
        if (journal && !abortFlag_) journal(url.toString() + QStringLiteral(": ") + f.error, kRed);
        return {};
    }
    if (!flushed) {
        log(kWriteFailed, kRed);
        if (journal) journal(file.errorString(), kRed);
        return {};
    }
    switch (CheckBody(f.received, f.announced, kMinProgramSize)) {
    case BodyVerdict::Ok: break;
    case BodyVerdict::TooSmall: log(kBadFileSize, kRed); return {};
    case BodyVerdict::TooLarge: log(kTooLarge, kRed); return {};
    case BodyVerdict::LengthMismatch: log(kLengthMismatch, kRed); return {};
    }
    file.seek(0);
    // Read back from disk and counted again, so the signature covers the bytes as stored, not as
    // received.
    const QByteArray bytes = file.readAll();
    if (bytes.size() != f.received) {
        log(kWriteFailed, kRed);
        return {};
    }
    if (!verify(bytes, url)) return {};
    if (bytesOut) *bytesOut = bytes;
    // Only a verified file is kept; every earlier return leaves auto-removal on, and the file goes
    // when this function ends.
    file.setAutoRemove(false);
    return file.fileName();
}

bool WebUpdate::download() {
    log(kDownloadInProgress, kGreen);
    // Set by cancel or by a check that found nothing newer.
    if (abortFlag_) {
        if (progress) progress(0, -1);
        if (status) status(QString::fromLatin1(kAbortedByUser));
        return false;
    }
    if (caption) caption(config_.programName);
    const QString installed = config_.installedProgram();
    // Checked again, because the server or the installed file may have changed since the check.
    const int result = NouvelleVersion(programUrl(), installed);
    if (result != kNewer) {
        // Nothing newer is no download at all: no Install follows.
        if (abortFlag_) log(kTimeOut, kOrange);
        else if (result == kNotNewer) log(kLastVersion, kGreen);
        else log(kCannotContinue, kRed);
        sweep();
        return false;
    }
    QByteArray bytes;
    const QString verified = fetchVerified(programUrl(), config_.binFolder, QStringLiteral("_") + config_.programName, &bytes);
    bool ok = !verified.isEmpty();
    if (ok) {
        // The signature proves who made it, not when: an old release replayed is refused.
        std::string installedStamp;
        QFile in(installed);
        // An unreadable installed program leaves its stamp empty for the comparison.
        if (in.open(QIODevice::ReadOnly)) installedStamp = ReleaseStampIn(in.readAll().toStdString());
        if (!IsNewerRelease(ReleaseStampIn(bytes.toStdString()), installedStamp)) {
            log(kReplayRefused, kRed);
            ok = false;
        } else if (std::rename(QFile::encodeName(verified).constData(),
                               QFile::encodeName(downloadedProgram()).constData()) != 0) {
            log(kWriteFailed, kRed);
            ok = false;
        }
        if (!ok) QFile::remove(verified);
    }
    // Runs on every path after the probe, successful or not.
    sweep();
    if (!ok) return false;
    if (caption) caption(QString::fromLatin1(kNewDownloaded));
    if (journal)
        journal(QString::fromLatin1(kClickInstall) + QStringLiteral("\r\n") + QString::fromLatin1(kWillReopen), kGreen);
    return true;
}

QString WebUpdate::publishedUpdater() {
    if (config_.server.isEmpty()) return {};
    // Each try gets a fresh temporary folder. It is kept only when the updater is verified and
    // made executable, and it is returned empty otherwise.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quillmap-update-XXXXXX"));
    if (!dir.isValid()) return {};
    const QUrl url(QString::fromStdString(JoinUrl(config_.server.toStdString(), UpdaterResource())));
    const QString name = QString::fromLatin1(kUpdaterName);
    const QString verified = fetchVerified(url, dir.path() + QLatin1Char('/'), name, nullptr);
    if (verified.isEmpty()) return {};
    const QString target = dir.filePath(name);
    if (!QFile::rename(verified, target) ||
        !QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    dir.setAutoRemove(false);
    return target;
}

bool WebUpdate::install() {
    auto failed = [this] {
        log(kInstallationFailed, kRed);
        log(kVerifyRights, kBlue);
        return false;
    };
    if (!QFileInfo(downloadedProgram()).isFile()) return failed();
    {
        // The updater will rename in this folder: find out now whether it can.
        QTemporaryFile probe(config_.binFolder + QStringLiteral("_probe.XXXXXX"));
        // The probe file exists only within this block and is removed at its end.
        if (!probe.open()) return failed();
    }
    QString updater = publishedUpdater();
    if (updater.isEmpty()) {
        // After a cancel, there is no fallback to the installed updater and nothing more is
        // logged.
        if (abortFlag_) return false;
        log(kConnectionProblem, kRed);
        const QString installed = config_.binFolder + QString::fromLatin1(kUpdaterName);
        if (!QFileInfo(installed).isExecutable()) return false;
        log(kInstalledUpdater, kBlue);
        updater = installed;
    }
    // The updater is given the installed program's path and runs in its folder. A start that fails
    // counts as a failed installation.
    if (!QProcess::startDetached(updater, {config_.installedProgram()}, config_.binFolder)) return failed();
    return true;
}

}  // namespace qm
