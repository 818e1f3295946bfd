#pragma once
// Keeps every modified chart in a recovery file until it is saved or closed
// with its question answered, and offers the charts of ended runs back at
// start-up. Files are written a few seconds after a change by a writer
// thread, so typing and dragging never wait for the disk. Each running
// editor holds a lock of its own: two editors never take each other's charts.
#include <QHash>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/RestoreDialog.h"

class QTimer;

namespace qm {

class ChartTab;
class MainWindow;

class ChartRecovery : public QObject {
    Q_OBJECT
public:
    // Recovery files go to folder (made when missing).
    ChartRecovery(MainWindow& window, const QString& folder);
    ~ChartRecovery() override;  // waits for the writer; the files stay

    // How often the modified charts are looked at.
    static constexpr int kIntervalMs = 3000;

    // The question; replaceable for tests.
    std::function<std::optional<QList<bool>>(const QList<RestoreOffer>&)> askRestore;

    // At start-up: the charts of runs that ended without saving them.
    void restoreAtStartUp();
    // Hands each modified chart whose content changed to the writer.
    void writeChanged();
    // Every modified chart is on disk when this returns (Quit, errors).
    void writeAllNow();
    // The chart was saved, or closed with its question answered.
    void forget(ChartTab* tab);
    // The tab's recovery file; empty when it has none.
    QString fileOf(const ChartTab* tab) const;
    void waitForWrites() { writer_.waitForDone(); }

    const QString& folder() const { return folder_; }
    bool active() const { return lock_ && lock_->isLocked(); }

private:
    struct Entry {
        int number = 0;
        std::string written;  // what the file holds
    };
    Entry& entryOf(ChartTab* tab);
    std::string contentOf(const ChartTab* tab) const;
    QString pathOf(const Entry& e) const;

    MainWindow& w_;
    QString folder_;
    QString session_;
    std::unique_ptr<QLockFile> lock_;
    QHash<const ChartTab*, Entry> entries_;
    int next_ = 1;
    QThreadPool writer_;
    QTimer* timer_;
};

}  // namespace qm
