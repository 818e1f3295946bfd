/*
 * Shows a short, frameless, always-on-top note over another window. prepare sets the background
 * colour, the optional advice line and a fixed size from the message, and paintEvent fills the
 * whole widget with that colour. Go centres the note, shows it and, for a positive delay, beeps
 * and runs a local event loop until a single-shot timer ends it, then hides it.
 */
#include "dialogs/TimedMessage.h"

#include <QApplication>
#include <algorithm>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "support/WindowPlacement.h"

namespace qm {

namespace {
constexpr int kHeight = 84;
}

TimedMessage::TimedMessage(QWidget* centreOn)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), centreOn_(centreOn) {
    // The opacity is 180/255, about 0.71, so whatever lies beneath stays visible through the note.
    setWindowOpacity(180.0 / 255.0);
    setAttribute(Qt::WA_ShowWithoutActivating);

    QFont big(QStringLiteral("Comic Sans MS"));
    big.setStyleHint(QFont::SansSerif);
    big.setPixelSize(35);
    message_ = new QLabel(this);
    message_->setFont(big);
    message_->setAlignment(Qt::AlignCenter);
    QFont small = big;
    small.setPixelSize(19);
    advice_ = new QLabel(this);
    advice_->setFont(small);
    advice_->move(4, 2);
    message_->setStyleSheet(QStringLiteral("color: yellow;"));
    advice_->setStyleSheet(QStringLiteral("color: red;"));
}

void TimedMessage::prepare(const QString& message, const QString& advice) {
    // A one-letter advice only picks the colour: B blue, R red, V green. Any other letter leaves
    // the colour as it was, and no advice text is set.
    if (advice.size() == 1) {
        const QChar c = advice.at(0);
        if (c == QLatin1Char('B')) colour_ = Qt::blue;
        else if (c == QLatin1Char('R')) colour_ = Qt::red;
        else if (c == QLatin1Char('V')) colour_ = QColor(0, 255, 0);
    } else if (advice.size() >= 2 && advice.size() <= 100) {
        colour_ = QColor(192, 220, 192);
        advice_->setText(advice + QStringLiteral(".."));
        advice_->adjustSize();
    }
    // The Windows widths are the least; a wider font still shows the whole message.
    message_->setText(message);
    const QSize text = message_->sizeHint();
    // Example: "Hello" (5 characters) asks for at least 135 pixels, and "File saved!" (11) for 22
    // × 11 = 242. The label's own width plus 8 wins when it is larger.
    const int width = std::max(message.size() <= 6 ? 135 : 22 * static_cast<int>(message.size()), text.width() + 8);
    const int height = std::max(kHeight, text.height() + 28);
    setFixedSize(std::max(width, advice_->width() + 8), height);
    // The message sits below the 24 pixels kept at the top for the advice line, which was placed
    // at (4, 2).
    message_->setGeometry(4, 24, this->width() - 8, height - 28);
    update();
}

void TimedMessage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour_);
}

void TimedMessage::Go(int milliseconds, const QString& message, const QString& advice) {
    prepare(message, advice);
    CentreOn(*this, centreOn_);
    show();
    raise();
    if (milliseconds > 0) {
        QApplication::beep();
        // The local loop keeps events flowing while the call waits, and the timer's quit ends it.
        // With zero or a negative delay, the note is hidden again before Go returns.
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
    hide();
}

}  // namespace qm
