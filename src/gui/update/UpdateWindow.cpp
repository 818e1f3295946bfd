/*
 * A non-modal dialog drives a WebUpdate engine through three steps: Go runs the check, Download
 * fetches, Install starts the updater. Each step runs synchronously inside its handler with busy_
 * set. The engine's callbacks fill the log, the bar, the counter, the caption and the dots, and
 * call processEvents, so the window repaints and Cancel can be clicked mid-step. Go makes a fresh
 * engine each time. Download is enabled only after a newer version is found, and Install only
 * after a download succeeds; any other end relabels Cancel as Close.
 */
#include "update/UpdateWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkInformation>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "update/UpdateConfig.h"
#include "update/UpdateTexts.h"
#include "update/VersionCheck.h"
#include "update/WebUpdate.h"

namespace qm {

namespace {
// The colour is packed with red in the lowest byte: 0x0000FF gives red, 0xFF0000 gives blue.
QColor FromBgr(unsigned c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
}  // namespace

UpdateWindow::UpdateWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MsjForm"));
    setWindowTitle(QString::fromLatin1(update::kCaption));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(false);

    rEd_ = new QTextEdit(this);
    rEd_->setObjectName(QStringLiteral("rEd"));
    rEd_->setReadOnly(true);
    rEd_->setMinimumSize(420, 220);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setTextVisible(false);
    lab_ = new QLabel(this);
    lab_->setObjectName(QStringLiteral("Lab"));
    // Wide enough for the longest expected count, so the row does not reflow as the numbers grow.
    lab_->setMinimumWidth(lab_->fontMetrics().horizontalAdvance(QStringLiteral("000000 / 000000 ko")));

    proxyGroup_ = new QGroupBox(QStringLiteral("Proxy server"), this);
    proxyName_ = new QLabel(proxyGroup_);
    proxyName_->setObjectName(QStringLiteral("ProxyNameLab"));
    proxyPort_ = new QLabel(proxyGroup_);
    proxyPort_->setObjectName(QStringLiteral("ProxyPortLab"));
    auto* proxyLayout = new QHBoxLayout(proxyGroup_);
    proxyLayout->addWidget(proxyName_, 1);
    proxyLayout->addWidget(new QLabel(QStringLiteral("Port"), proxyGroup_));
    proxyLayout->addWidget(proxyPort_);

    bTelech_ = new QPushButton(QStringLiteral("Download"), this);
    bTelech_->setObjectName(QStringLiteral("bTelech"));
    bInstaller_ = new QPushButton(QStringLiteral("Install"), this);
    bInstaller_->setObjectName(QStringLiteral("bInstaller"));
    bAnnuler_ = new QPushButton(QStringLiteral("&Cancel"), this);
    bAnnuler_->setObjectName(QStringLiteral("bAnnuler"));
    connect(bTelech_, &QPushButton::clicked, this, &UpdateWindow::bTelechClick);
    connect(bInstaller_, &QPushButton::clicked, this, &UpdateWindow::bInstallerClick);
    connect(bAnnuler_, &QPushButton::clicked, this, &UpdateWindow::bAnnulerClick);

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(lab_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {bTelech_, bInstaller_, bAnnuler_}) {
        // No button becomes the default that Enter would press.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rEd_, 1);
    layout->addLayout(progressRow);
    layout->addWidget(proxyGroup_);
    layout->addLayout(buttons);
}

// Appends at the end of the log, with CR LF turned into LF. A separating newline is added only
// when the log already holds text. The cursor is then moved so the new entry scrolls into view.
void UpdateWindow::Journal(const QString& text, unsigned colour) {
    QTextCursor cursor(rEd_->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(FromBgr(colour));
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!rEd_->document()->isEmpty()) cursor.insertText(QStringLiteral("\n"), format);
    cursor.insertText(QStringLiteral("---------\n") + lines, format);
    rEd_->setTextCursor(cursor);
    rEd_->ensureCursorVisible();
}

// The configuration is loaded again on every call, so changed settings or environment take effect
// on the next check.
void UpdateWindow::Go() { Go(LoadUpdateConfig()); }

void UpdateWindow::Go(const UpdateConfig& config) {
    // The window is not modal: Update again while a step runs only shows it.
    if (busy_) {
        show();
        raise();
        return;
    }
    // There is no dial-up to bring online here: only a network known to be
    // down is worth the warning, and the check goes on regardless.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability) &&
        QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Disconnected &&
        showError)
        showError(QStringLiteral("No Internet connection"));
    // The previous engine is deleted and its state with it. Callbacks capture this window, which
    // owns the new engine.
    delete engine_;
    engine_ = new WebUpdate(config, this);
    engine_->journal = [this](const QString& text, unsigned colour) { Journal(text, colour); };
    engine_->progress = [this](qint64 received, qint64 total) {
        // Example: a 3 GB total is clamped to 2147483647, and received is held at the maximum. The
        // (0, -1) sent on a cancel keeps the maximum and empties the bar.
        if (total > 0) progress_->setMaximum(static_cast<int>(qMin<qint64>(total, 2147483647)));
        progress_->setValue(static_cast<int>(qMin<qint64>(received, progress_->maximum())));
        // Lets repaints and Cancel clicks through during the synchronous transfer.
        QCoreApplication::processEvents();
    };
    engine_->status = [this](const QString& text) { lab_->setText(text); };
    engine_->caption = [this](const QString& text) { setWindowTitle(text); };
    // Dots appear only during the check in Go, because showDots_ is true only around
    // engine_->check.
    engine_->dot = [this] {
        if (!showDots_) return;
        QTextCursor cursor(rEd_->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("."));
        QCoreApplication::processEvents();
    };

    setWindowTitle(QString::fromLatin1(update::kCaption));
    bInstaller_->setEnabled(false);
    bTelech_->setEnabled(false);
    proxyGroup_->hide();
    // A large maximum keeps the bar empty until a transfer reports its real total.
    progress_->setMaximum(2147483647);
    progress_->setValue(0);
    lab_->clear();
    bAnnuler_->setText(QStringLiteral("&Cancel"));
    // Replaces the previous run's log, so the first Journal call always finds text and starts with
    // a newline.
    rEd_->setPlainText(QString::fromLatin1(update::kWaitPlease));

    if (config.proxy.found) {
        proxyName_->setText(QString::fromStdString(config.proxy.host));
        proxyPort_->setText(QString::number(config.proxy.port));
        proxyGroup_->show();
    }
    showDots_ = true;
    show();
    raise();
    // Set before the processEvents calls, so a second Go reached through them only raises the
    // window.
    busy_ = true;
    QCoreApplication::processEvents();
    const int result = engine_->check();
    busy_ = false;
    showDots_ = false;
    bTelech_->setEnabled(result == update::kNewer);
    if (result != update::kNewer) bAnnuler_->setText(QStringLiteral("&Close"));
}

void UpdateWindow::bTelechClick() {
    if (!engine_) return;
    // Disabled first, so a click handled during the transfer cannot start a second download.
    bTelech_->setEnabled(false);
    busy_ = true;
    const bool ready = engine_->download();
    busy_ = false;
    lab_->clear();
    progress_->setValue(0);
    // Install is offered only after the engine reports a ready, verified download.
    bInstaller_->setEnabled(ready);
    if (!ready) bAnnuler_->setText(QStringLiteral("&Close"));
}

void UpdateWindow::bInstallerClick() {
    if (!engine_) return;
    bInstaller_->setEnabled(false);
    busy_ = true;
    const bool started = engine_->install();
    busy_ = false;
    if (started) {
        // Every chart was closed before the window opened: nothing to ask.
        if (terminate) terminate();
        else QCoreApplication::exit(0);
    } else {
        bAnnuler_->setText(QStringLiteral("&Close"));
    }
}

void UpdateWindow::bAnnulerClick() {
    // The engine is cancelled only when it is not already aborted. The window is hidden rather
    // than closed, so a later Go reuses it.
    if (engine_ && !engine_->aborted()) {
        progress_->setValue(0);
        engine_->cancel();
    }
    hide();
}

void UpdateWindow::closeEvent(QCloseEvent* event) {
    // Closing the window also stops a running step.
    if (engine_ && !engine_->aborted()) engine_->cancel();
    QDialog::closeEvent(event);
}

}  // namespace qm
