#include "shell/ChartRecovery.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <exception>

#include "chart/ChartStream.h"
#include "chart/OBox.h"
#include "chart/RecoveryFile.h"
#include "commands/FileCommands.h"
#include "shell/ChartTab.h"
#include "shell/ChartTabs.h"
#include "shell/MainWindow.h"
#include "support/Encoding.h"
#include "support/Files.h"

namespace qm {

namespace {

std::unique_ptr<QLockFile> Lock(const QString& file) {
    auto lock = std::make_unique<QLockFile>(file);
    lock->setStaleLockTime(0);  // only a dead owner makes a lock stale, never its age
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

struct Found {
    QString file;
    RecoveredChart chart;
    QDateTime written;
};

}  // namespace

ChartRecovery::ChartRecovery(MainWindow& window, const QString& folder)
    : QObject(&window), w_(window), folder_(QDir(folder).absolutePath() + QLatin1Char('/')) {
    askRestore = [this](const QList<RestoreOffer>& offers) { return RestoreDialog::Ask(offers, &w_); };
    writer_.setMaxThreadCount(1);  // one writer: a removal never overtakes a write
    if (QDir().mkpath(folder_))
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    static int windows = 0;  // tests open several in one process
    session_ = QString::number(QCoreApplication::applicationPid()) + QLatin1Char('.') +
               QString::number(QDateTime::currentMSecsSinceEpoch(), 36) + QLatin1Char('.') +
               QString::number(++windows);
    lock_ = Lock(folder_ + FromNative(RecoveryLockName(ToNative(session_))));

    timer_ = new QTimer(this);
    timer_->setInterval(kIntervalMs);
    connect(timer_, &QTimer::timeout, this, &ChartRecovery::writeChanged);
    if (active()) timer_->start();
}

ChartRecovery::~ChartRecovery() { writer_.waitForDone(); }

QString ChartRecovery::pathOf(const Entry& e) const {
    return folder_ + FromNative(RecoveryFileName(ToNative(session_), e.number));
}

ChartRecovery::Entry& ChartRecovery::entryOf(ChartTab* tab) {
    auto it = entries_.find(tab);
    if (it != entries_.end()) return *it;
    // A tab that goes without forget() (Quit, a failed open) leaves its file.
    connect(tab, &QObject::destroyed, this, [this, tab] { entries_.remove(tab); });
    Entry e;
    e.number = next_++;
    return *entries_.insert(tab, e);
}

std::string ChartRecovery::contentOf(const ChartTab* tab) const {
    return EncodeRecoveryFile({ToNative(tab->path()), WriteChartStream(tab->Box(), false)});
}

QString ChartRecovery::fileOf(const ChartTab* tab) const {
    auto it = entries_.find(tab);
    return it == entries_.end() ? QString() : pathOf(*it);
}

void ChartRecovery::writeChanged() {
    // Not in the middle of a drag, nor while a modal window may hold the chart.
    if (!active() || QApplication::mouseButtons() != Qt::NoButton || QApplication::activeModalWidget()) return;
    ChartTabs* tabs = w_.tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        ChartTab* tab = tabs->chartTab(i);
        if (!tab) continue;
        if (!tab->Box().Pbx.Modified) {
            forget(tab);  // nothing unsaved any more, however that came about
            continue;
        }
        std::string content = contentOf(tab);
        Entry& e = entryOf(tab);
        if (content == e.written) continue;
        e.written = content;
        const std::string file = ToNative(pathOf(e));
        const int number = e.number;
        writer_.start([this, file, number, content = std::move(content)] {
            if (WriteFileAtomically(file, content, nullptr)) return;
            // Not on disk (full, say): the next look tries again.
            QMetaObject::invokeMethod(this, [this, number] {
                for (Entry& other : entries_)
                    if (other.number == number) other.written.clear();
            }, Qt::QueuedConnection);
        });
    }
}

void ChartRecovery::writeAllNow() {
    if (!active()) return;
    writer_.waitForDone();
    ChartTabs* tabs = w_.tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        ChartTab* tab = tabs->chartTab(i);
        if (!tab || !tab->Box().Pbx.Modified) continue;
        try {
            std::string content = contentOf(tab);
            Entry& e = entryOf(tab);
            if (content != e.written && WriteFileAtomically(ToNative(pathOf(e)), content, nullptr))
                e.written = std::move(content);
        } catch (const std::exception&) {
            // A chart left broken by the error being reported: the others still go.
        }
    }
}

void ChartRecovery::forget(ChartTab* tab) {
    auto it = entries_.find(tab);
    if (it == entries_.end()) return;
    const std::string file = ToNative(pathOf(*it));
    entries_.erase(it);
    disconnect(tab, nullptr, this, nullptr);
    writer_.start([file] { std::remove(file.c_str()); });
}

void ChartRecovery::restoreAtStartUp() {
    if (!active()) return;
    const QDir dir(folder_);
    std::vector<std::string> names;
    for (const QString& n : dir.entryList({QStringLiteral("*.qmr")}, QDir::Files)) names.push_back(ToNative(n));

    const auto bySession = RecoveryFilesBySession(names, ToNative(session_));
    // Locks of ended runs that left no chart: taking one removes it.
    const QString suffix = FromNative(RecoveryLockName(std::string()));
    for (const QString& lockName : dir.entryList({QStringLiteral("*") + suffix}, QDir::Files)) {
        const std::string session = ToNative(lockName.chopped(suffix.size()));
        if (session != ToNative(session_) && !bySession.count(session)) Lock(folder_ + lockName);
    }

    // Only the charts of runs that hold no lock any more; holding their lock
    // keeps an editor started at the same time away from them.
    std::vector<std::unique_ptr<QLockFile>> held;
    std::vector<Found> found;
    for (const auto& [session, files] : bySession) {
        auto lock = Lock(folder_ + FromNative(RecoveryLockName(session)));
        if (!lock) continue;  // that editor is running
        held.push_back(std::move(lock));
        for (const std::string& name : files) {
            Found f;
            f.file = folder_ + FromNative(name);
            std::string bytes;
            // A file that is not one of ours is left alone.
            if (!ReadWholeFile(ToNative(f.file), bytes, nullptr) || !DecodeRecoveryFile(bytes, f.chart, nullptr))
                continue;
            f.written = QFileInfo(f.file).lastModified();
            found.push_back(std::move(f));
        }
    }
    if (found.empty()) return;
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.written < b.written; });

    QList<RestoreOffer> offers;
    for (const Found& f : found) offers.push_back({FromNative(f.chart.path), f.written});
    const std::optional<QList<bool>> answer = askRestore(offers);
    if (!answer) return;  // put off: asked again at the next start

    for (std::size_t i = 0; i < found.size(); ++i) {
        const Found& f = found[i];
        if (static_cast<int>(i) < answer->size() && (*answer)[static_cast<int>(i)]) {
            if (!w_.files().OpenRecovered(FromNative(f.chart.path), f.chart.stream)) continue;  // kept
            // Ours now: on disk under this run before the old file goes.
            ChartTab* tab = w_.activeTab();
            Entry& e = entryOf(tab);
            const std::string content = contentOf(tab);
            if (!WriteFileAtomically(ToNative(pathOf(e)), content, nullptr)) continue;
            e.written = content;
        }
        QFile::remove(f.file);
    }
}

}  // namespace qm
