#include "support/HelpViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qm {

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(tr("Quillmap Help"));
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
    const bool first = !placed_;
    if (first) placeOnScreen();
    show();
    if (first) keepOnScreen();
    raise();
    activateWindow();
    return true;
}

}  // namespace qm

namespace qm {

// The first opening: a comfortable reading size that still fits the screen
// of the main window (large fonts and scaled screens included), centred on
// that window. Later openings keep what the user made of it.
void HelpViewer::placeOnScreen() {
    placed_ = true;
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QSize size(qMin(820, room.width() * 9 / 10), qMin(700, room.height() * 9 / 10));
    QRect frame(QPoint(), size);
    frame.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : room.center());
    // Keep the whole window on that screen.
    frame.moveLeft(qBound(room.left(), frame.left(), room.right() - size.width()));
    frame.moveTop(qBound(room.top(), frame.top(), room.bottom() - size.height()));
    resize(size);
    move(frame.topLeft());
    room_ = room;
}

// Once shown, the window frame is known: move back whatever it pushed over
// the screen's edge.
void HelpViewer::keepOnScreen() {
    const QRect frame = frameGeometry();
    int dx = qMin(0, room_.right() - frame.right());
    int dy = qMin(0, room_.bottom() - frame.bottom());
    dx = qMax(dx, room_.left() - frame.left());
    dy = qMax(dy, room_.top() - frame.top());
    if (dx || dy) move(pos() + QPoint(dx, dy));
}

}  // namespace qm
