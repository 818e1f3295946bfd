/*
 * A reusable tool window, kept on top, that offers a combo list, a line edit or both, chosen by
 * Go's options. Go resets the flags, shows the window and spins its own event loop until done_ is
 * set or the window is hidden. finish sets done_ for OK, Cancel, Return, Escape and reject, and
 * pick sets it for a single pick. A timer raises and activates the window every second while Go
 * waits. The edit's text, less one trailing comma, always goes back to value; confirmed_ gives the
 * result.
 */
#include "dialogs/StringChoiceDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "support/Encoding.h"
#include "support/WindowPlacement.h"
#include "support/Words.h"

namespace qm {

namespace {
constexpr int kMargin = 8;
// Used whenever Go is given a width of zero.
constexpr int kDefaultWidth = 320;
}  // namespace

StringChoiceDialog::StringChoiceDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    edit_ = new QLineEdit(this);
    list_ = new QComboBox(this);
    // The placeholder shows while no item is current, as Go leaves it.
    list_->setPlaceholderText(tr("Choose in the list"));
    list_->setMaxVisibleItems(20);
    ok_ = new QPushButton(tr("OK"), this);
    cancel_ = new QPushButton(tr("Cancel"), this);
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    // Return and Escape typed in the edit are caught by eventFilter.
    edit_->installEventFilter(this);
    connect(ok_, &QPushButton::clicked, this, [this] { finish(true); });
    connect(cancel_, &QPushButton::clicked, this, [this] { finish(false); });
    // activated comes only from a user's choice, so setting the index in Go or pick does not call
    // pick.
    connect(list_, qOverload<int>(&QComboBox::activated), this, &StringChoiceDialog::pick);

    // While Go waits, this timer brings the window forward each second.
    focusTimer_ = new QTimer(this);
    focusTimer_->setInterval(1000);
    connect(focusTimer_, &QTimer::timeout, this, [this] {
        raise();
        activateWindow();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    rows->setSpacing(kMargin);
    rows->addWidget(list_);
    rows->addWidget(edit_);
    rows->addLayout(buttons);
    layoutFor(kDefaultWidth);
}

// With WholeLines, CR LF and CR become LF and empty lines are dropped, so "a\r\n\r\nb" gives "a"
// and "b". Otherwise Word is asked for word 1, 2 and so on, and the first empty result ends the
// list.
QStringList StringChoiceDialog::ItemsOf(const QString& value, int options) {
    QStringList items;
    if (options & WholeLines) {
        QString v = value;
        v.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        v.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& line : v.split(QLatin1Char('\n')))
            if (!line.isEmpty()) items << line;
        return items;
    }
    // Words separated by blanks, tabs, commas, colons and semicolons.
    const std::string text = ToCp(value);
    for (int n = 1;; ++n) {
        std::string w = Word(n, text, 0);
        if (w.empty()) break;
        items << FromCp(w);
    }
    return items;
}

void StringChoiceDialog::layoutFor(int width) {
    // The layout gives each row its height; width is the least the window takes.
    layout()->invalidate();
    // invalidate then activate makes the layout recompute after rows were shown or hidden.
    layout()->activate();
    const QSize least = layout()->totalMinimumSize();
    // A width under the layout's minimum is raised to it: asked for 100 with a 200-pixel minimum,
    // the window is 200 wide.
    setFixedSize(std::max(width, least.width()), least.height());
}

bool StringChoiceDialog::Go(const QString& title, QString& value, int width, bool nearActive, int options) {
    options_ = options;
    done_ = false;
    confirmed_ = false;
    // Titles are cut to 40 characters.
    setWindowTitle(title.left(40));

    // With OfferItems alone only the list shows; Secret adds the edit, which then gathers the
    // picks; without OfferItems only the edit shows.
    const bool offer = options & OfferItems;
    list_->setVisible(offer);
    edit_->setVisible((options & Secret) || !offer);
    // isHidden, not isVisible, because the window itself may not be shown yet.
    ok_->setVisible(!edit_->isHidden());
    edit_->setEchoMode(options & Secret ? QLineEdit::Password : QLineEdit::Normal);
    list_->clear();
    if (offer) {
        edit_->clear();
        list_->addItems(ItemsOf(value, options));
        list_->setCurrentIndex(-1);
    } else {
        edit_->setText(value);
    }
    // A width of zero means the default width.
    layoutFor(width != 0 ? width : kDefaultWidth);

    QWidget* active = QApplication::activeWindow();
    if (nearActive && active && active != this) {
        const QRect f = active->frameGeometry();
        // 50 pixels right of the active window's frame and as far down as the frame is taller than
        // the client area: frame top 100, frame height 630 and client height 600 give y = 130.
        PlaceOnScreen(*this, QPoint(f.left() + 50, f.top() + f.height() - active->height()), active);
    } else {
        CentreOnScreen(*this, parentWidget());
    }

    show();
    raise();
    activateWindow();
    if (offer) list_->setFocus();
    else edit_->setFocus();
    focusTimer_->start();

    QEventLoop loop;
    while (!done_ && isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    focusTimer_->stop();

    QString v = edit_->text();
    // Removes the comma left by the last Secret pick: "ab,cd," becomes "ab,cd".
    if (v.endsWith(QLatin1Char(','))) v.chop(1);
    value = v;
    // From here on, late clicks, keys and picks do nothing, and closeEvent lets the window close.
    done_ = true;
    hide();
    return confirmed_;
}

// A negative index is ignored. Without Secret one pick appends its item to the edit, cleared by
// Go, and ends the dialog; with Secret each pick appends the item and a comma and clears the
// list's choice for the next one. Either way a pick counts as confirmed.
void StringChoiceDialog::pick(int index) {
    if (index < 0 || done_) return;
    confirmed_ = true;
    edit_->setText(edit_->text() + list_->itemText(index));
    if (options_ & Secret) {
        edit_->setText(edit_->text() + QLatin1Char(','));
        list_->setCurrentIndex(-1);
        return;
    }
    done_ = true;
}

void StringChoiceDialog::finish(bool confirmed) {
    // Only the first ending counts.
    if (done_) return;
    confirmed_ = confirmed;
    done_ = true;
}

bool StringChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            finish(true);
            // The key is consumed, so the dialog's own key handling does not act on it as well.
            return true;
        }
        if (key == Qt::Key_Escape) {
            finish(false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void StringChoiceDialog::closeEvent(QCloseEvent* event) {
    // Only the keys and the buttons close it.
    if (!done_) event->ignore();
}

}  // namespace qm
