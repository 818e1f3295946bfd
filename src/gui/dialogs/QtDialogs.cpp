/*
 * Implements the Dialogs interface on Qt widgets, converting each Windows-1252 std::string to
 * QString on the way in and back on the way out. Message boxes are built anew for each call, over
 * a parent chosen by messageParent. The choice, string choice, text entry and timed message
 * dialogs are made once in the constructor and reused by every call. Their QPointer members turn
 * null once a dialog is destroyed elsewhere, so the destructor deletes only those still alive.
 */
#include "dialogs/QtDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include "dialogs/ChoiceDialog.h"
#include "dialogs/StringChoiceDialog.h"
#include "dialogs/TextEntryDialog.h"
#include "dialogs/TimedMessage.h"
#include "support/Encoding.h"

namespace qm {

// CR LF is replaced before a lone CR, so it gives one break, not two: "a\r\nb\rc" becomes
// "a\nb\nc".
QString MessageText(const std::string& text) {
    QString s = FromCp(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// The reused dialogs take mainWindow as parent, which may be null.
QtDialogs::QtDialogs(QWidget* mainWindow)
    : main_(mainWindow),
      choice_(new ChoiceDialog(mainWindow)),
      stringChoice_(new StringChoiceDialog(mainWindow)),
      textEntry_(new TextEntryDialog(mainWindow)),
      timed_(new TimedMessage(mainWindow)) {}

// A dialog already freed with the main window leaves its QPointer null, and deleting null does
// nothing.
QtDialogs::~QtDialogs() {
    delete choice_.data();
    delete stringChoice_.data();
    delete textEntry_.data();
    delete timed_.data();  // a top-level window of its own, never parented
}

ChoiceDialog* QtDialogs::choiceDialog() const { return choice_; }
StringChoiceDialog* QtDialogs::stringChoiceDialog() const { return stringChoice_; }
TextEntryDialog* QtDialogs::textEntryDialog() const { return textEntry_; }
TimedMessage* QtDialogs::timedMessageWindow() const { return timed_; }

// Picks the window a message box goes over; null when none of the candidates is visible, which
// gives an unparented box.
QWidget* QtDialogs::messageParent() const {
    // A message raised while a dialog is up belongs to that dialog, above it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
    // A window kept above the main one (the print window) would hide a message
    // parented to the main window: the message goes above it instead.
    if (QWidget* active = QApplication::activeWindow(); active && active != main_ && active->isVisible() &&
        active->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return active;
    return main_ && main_->isVisible() ? main_.data() : nullptr;
}

bool QtDialogs::message(const std::string& text, int kind) {
    QWidget* parent = messageParent();
    QMessageBox box(parent);
    // The box takes the stay-on-top flag from such a parent so that it is not left beneath it.
    if (parent && parent->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setText(MessageText(text));
    switch (kind) {
    case MsgQuestion:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QObject::tr("Confirm"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MsgWarning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QObject::tr("Warning"));
        break;
    case MsgError:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QObject::tr("Error"));
        break;
    default:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QObject::tr("Information"));
        break;
    }
    if (kind != MsgQuestion) box.setStandardButtons(QMessageBox::Ok);
    // True only for a question answered Yes; every other kind has only OK and returns false.
    return box.exec() == QMessageBox::Yes && kind == MsgQuestion;
}

int QtDialogs::choose(const std::string& message, const std::string& choices, const std::string& caption,
                      bool red) {
    // The message gets the line-break conversion; the choices and caption get only the code page
    // conversion.
    return choice_->Choisir(MessageText(message), FromCp(choices), FromCp(caption), red);
}

bool QtDialogs::chooseString(const std::string& title, std::string& value, int width, bool nearActive,
                             int options) {
    QString v = FromCp(value);
    // value is written back even after Cancel, because Go always returns the edit's text.
    const bool ok = stringChoice_->Go(FromCp(title), v, width, nearActive, options);
    value = ToCp(v);
    return ok;
}

bool QtDialogs::enterText(const std::string& caption, std::string& text) {
    QString t = FromCp(text);
    // Unlike chooseString, text is left untouched when the entry is cancelled.
    if (!textEntry_->Go(FromCp(caption), t)) return false;
    text = ToCp(t);
    return true;
}

void QtDialogs::timedMessage(int milliseconds, const std::string& message, const std::string& advice) {
    timed_->Go(milliseconds, FromCp(message), FromCp(advice));
}

// Zero returns at once. A quiet wait blocks the thread and handles no events; otherwise a local
// event loop keeps the program responsive until the single-shot timer quits it.
void QtDialogs::wait(std::uint16_t milliseconds, bool quiet) {
    if (milliseconds == 0) return;
    if (quiet) {
        QThread::msleep(milliseconds);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace qm
