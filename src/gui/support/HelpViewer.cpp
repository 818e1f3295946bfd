#include "support/HelpViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qm {

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(tr("Quillmap Help"));
    resize(820, 700);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    // Its owner's font is the small one of the window's controls; pages read
    // at the desktop's own text size, a little larger, so a large desktop
    // font gives large pages.
    const QFont desktop = QApplication::font();
    QFont page(QStringLiteral("Liberation Sans"));
    page.setStyleHint(QFont::SansSerif);
    if (desktop.pointSizeF() > 0)
        page.setPointSizeF(qMax(10.0, desktop.pointSizeF() * 1.15));
    else
        page.setPixelSize(qMax(14, desktop.pixelSize() * 115 / 100));
    browser_->setFont(page);

    auto button = [this](QStyle::StandardPixmap icon, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tip);
        b->setAutoRaise(true);
        return b;
    };
    back_ = button(QStyle::SP_ArrowBack, tr("Back"));
    forward_ = button(QStyle::SP_ArrowForward, tr("Forward"));
    QToolButton* contents = button(QStyle::SP_DirHomeIcon, tr("Contents"));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(contents, &QToolButton::clicked, this, [this] {
        if (!home_.isEmpty()) showTopic(home_);
    });

    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(contents);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    layout->addWidget(browser_);
}

bool HelpViewer::showTopic(const QString& path) {
    return showPage(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool HelpViewer::showPage(const QUrl& url) {
    QFileInfo info(url.toLocalFile());
    if (!info.isFile() || !info.isReadable()) return false;
    browser_->setSource(url);
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace qm
