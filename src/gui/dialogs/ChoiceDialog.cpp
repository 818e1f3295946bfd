/*
 * Asks a multiple-choice question in a modal, stay-on-top window: a read-only message on the left
 * and a radio button for each choice beside it, or below it when the screen is too narrow. fill
 * parses the choices, colours the message and fixes the window size. Choisir then shows the window
 * and returns the index of the button clicked. A click is the only way out, because reject does
 * nothing and closeEvent is refused until a click has set closing_.
 */
#include "dialogs/ChoiceDialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shell/WindowLook.h"
#include "support/WindowPlacement.h"

namespace qm {

ChoiceDialog::ChoiceDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(ScaledPixels(12));
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    setPalette(pal);

    message_ = new QTextEdit(this);
    message_->setReadOnly(true);
    // The dialog is sized to the message: no wrapping, a scroll bar only if ever needed.
    message_->setLineWrapMode(QTextEdit::NoWrap);
    message_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    message_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    message_->setFrameShape(QFrame::StyledPanel);

    group_ = new QGroupBox(tr("Choice here"), this);
    itemsLayout_ = new QVBoxLayout(group_);
    itemsLayout_->setContentsMargins(6, 2, 6, 2);
    itemsLayout_->setSpacing(0);
    buttons_ = new QButtonGroup(this);
    // Records the id and text of the clicked button, then sets closing_ before done so that
    // closeEvent lets the window close.
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int id) {
        index_ = id;
        text_ = buttons_->button(id)->text();
        closing_ = true;
        done(QDialog::Accepted);
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(message_, 1);
    layout->addWidget(group_);
}

void ChoiceDialog::fill(const QString& message, const QString& choices, const QString& caption, bool red) {
    setWindowTitle(caption);
    index_ = -1;
    text_.clear();
    // Drops the previous call's buttons, so ids start again at 0 and match the new list.
    for (QAbstractButton* b : buttons_->buttons()) {
        buttons_->removeButton(b);
        delete b;
    }

    QString text = message;
    // CRLF is replaced first, so "a\r\nb" becomes one line break, not two; a lone CR is replaced
    // after.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    message_->setPlainText(text);
    QTextCursor all(message_->document());
    all.select(QTextCursor::Document);
    QTextCharFormat fmt;
    // Colours the whole document, red or dark blue, after the plain text has been set.
    fmt.setForeground(red ? QColor(Qt::red) : QColor(0, 0, 128));
    all.mergeCharFormat(fmt);

    QStringList items;
    QString rest = choices;
    // Only text followed by a bar becomes a choice. "A|B|C" gives A and B, "A||" gives "A" and an
    // empty choice, and "" gives none.
    for (int bar = rest.indexOf(QLatin1Char('|')); bar >= 0; bar = rest.indexOf(QLatin1Char('|'))) {
        items << rest.left(bar);
        rest.remove(0, bar + 1);
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], group_);
        itemsLayout_->addWidget(b);
        buttons_->addButton(b, i);
    }

    // The panel fits the widest choice; the height grows 15 per choice from 60,
    // or 23 per message line from 50, whichever is more.
    const QFontMetrics fm(font());
    // Example: two choices whose widest is 80 px give panel max(100, 130) = 130 and h = 60 + 2 ×
    // 15 = 90. A three-line message gives h2 = 50 + 69 = 119, so the height is at least 119.
    int panel = 100;
    int h = 60;
    for (const QString& item : items) {
        panel = std::max(panel, fm.horizontalAdvance(item) + 50);
        h += 15;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    int w = 4;
    for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line));
    const int h2 = 50 + 23 * static_cast<int>(lines.size());
    group_->setFixedWidth(std::max(panel, group_->minimumSizeHint().width()));
    // The Windows sizes are the least; the message box also gets its frame and margins.
    const int pad = 2 * (message_->frameWidth() + static_cast<int>(message_->document()->documentMargin())) + 2;
    const QFontMetrics box(message_->font());
    int textWidth = 4;
    for (const QString& line : lines) textWidth = std::max(textWidth, box.horizontalAdvance(line));
    message_->setMinimumSize(textWidth + pad, box.lineSpacing() * static_cast<int>(lines.size()) + pad);
    // On a screen too narrow for message and choices side by side, the choices go below.
    ensurePolished();
    auto* columns = static_cast<QBoxLayout*>(layout());
    // Applies a direction, lays the window out again and returns the least size that layout needs.
    auto least = [&](QBoxLayout::Direction d) {
        columns->setDirection(d);
        columns->invalidate();
        columns->activate();
        return columns->totalMinimumSize();
    };
    QSize size = least(QBoxLayout::LeftToRight);
    size = QSize(std::max(w + panel + 24, size.width()), std::max(std::max(h, h2), size.height()));
    // The width the screen offers, minus 16. Only when the side-by-side size is wider than this
    // are the choices stacked below the message, with the width clamped to the room but never
    // below the stacked layout's minimum.
    const int room = AvailableArea(parentWidget()).width() - 16;
    if (size.width() > room) {
        size = least(QBoxLayout::TopToBottom);
        size = QSize(std::max(std::min(w + panel + 24, room), size.width()), std::max(std::max(h, h2), size.height()));
    }
    // The size is fixed, so the user cannot resize the window.
    setFixedSize(size);
}

int ChoiceDialog::Choisir(const QString& message, const QString& choices, const QString& caption, bool red) {
    fill(message, choices, caption, red);
    // index_ is already -1 from fill, so the window is never shown without a choice to click.
    if (buttons_->buttons().isEmpty()) return -1;  // nothing to choose: never wait for ever
    // Sets the arrow cursor for the wait and restores it after exec, one call each way.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    closing_ = false;
    CentreOnScreen(*this, parentWidget());
    exec();
    QApplication::restoreOverrideCursor();
    return index_;
}

void ChoiceDialog::closeEvent(QCloseEvent* e) {
    if (closing_) e->accept();
    else e->ignore();
}

}  // namespace qm
