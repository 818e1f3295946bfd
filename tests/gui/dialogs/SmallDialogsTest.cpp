/*
 * Tests the small modal dialogs: string choice, text entry, timed message and the QtDialogs front
 * end that wraps them and the message box. Each test queues a timer before the blocking Go or
 * message call. The timer fires inside that call's event loop, where its lambda inspects the open
 * dialog and ends it with a key or a click. WhenModal does the same for a message box the test
 * holds no pointer to, reaching it through the active modal widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "dialogs/QtDialogs.h"
#include "dialogs/StringChoiceDialog.h"
#include "dialogs/TextEntryDialog.h"
#include "dialogs/TimedMessage.h"

using namespace qm;

namespace {
// Runs f once the next modal window is up.
void WhenModal(std::function<void(QWidget*)> f) {
    // A zero-delay timer fires only once control is back in an event loop, which here is the modal
    // loop the caller starts next. An ASSERT failing inside the lambda leaves only the lambda.
    QTimer::singleShot(0, [f] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        f(w);
    });
}
}  // namespace

// Return confirms and writes the edited text into value. The title is cut to 40 characters. Escape
// returns false, but value still holds "half done", so the edit's text is kept either way.
TEST(StringChoice, EnterConfirmsEscapeRefusesAndKeepsTheEditText) {
    StringChoiceDialog d;
    QString value = "start";
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(d.edit()->text(), "start");
        EXPECT_TRUE(d.list()->isHidden());
        EXPECT_FALSE(d.okButton()->isHidden());
        d.edit()->setText("typed");
        QTest::keyClick(d.edit(), Qt::Key_Return);
    });
    EXPECT_TRUE(d.Go("A title that is far longer than forty characters, to be cut", value, 0, false, 0));
    EXPECT_EQ(value, "typed");
    EXPECT_EQ(d.windowTitle().size(), 40);
    EXPECT_FALSE(d.isVisible());

    QTimer::singleShot(0, [&] {
        d.edit()->setText("half done");
        QTest::keyClick(d.edit(), Qt::Key_Escape);
    });
    EXPECT_FALSE(d.Go("t", value, 0, false, 0));
    EXPECT_EQ(value, "half done");
}

TEST(StringChoice, ListItemsAreWordsOrLines) {
    // With 1 the text splits at commas, semicolons, colons, tabs and spaces. With 3 it splits only
    // at CRLF, keeps commas and spaces inside a line, and drops the empty piece after the last
    // line break.
    EXPECT_EQ(StringChoiceDialog::ItemsOf("alpha, beta;gamma:delta\tx y", 1),
              QStringList({"alpha", "beta", "gamma", "delta", "x", "y"}));
    EXPECT_EQ(StringChoiceDialog::ItemsOf("first line\r\nsecond, line\r\n", 3),
              QStringList({"first line", "second, line"}));

    StringChoiceDialog d;
    QString value = "A B C";
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(d.list()->isHidden());
        EXPECT_TRUE(d.edit()->isHidden());
        EXPECT_TRUE(d.okButton()->isHidden());
        EXPECT_EQ(d.list()->count(), 3);
        EXPECT_EQ(d.list()->currentIndex(), -1);
        EXPECT_EQ(d.list()->placeholderText(), "Choose in the list");
        d.list()->activated(1);
    });
    // Option 1 shows a list in place of the edit and OK button, with no item chosen. Activating
    // item 1 closes it with "B". A width of 300 sizes the dialog and leaves equal margins beside
    // the list.
    EXPECT_TRUE(d.Go("Capture", value, 300, false, 1));
    EXPECT_EQ(value, "B");
    EXPECT_EQ(d.width(), 300);
    EXPECT_EQ(d.list()->width(), 300 - 2 * d.list()->x());
}

TEST(StringChoice, SecretOptionCollectsSeveralItems) {
    StringChoiceDialog d;
    QString value = "A B C";
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(d.edit()->isHidden());
        EXPECT_EQ(d.edit()->echoMode(), QLineEdit::Password);
        d.list()->activated(0);
        d.list()->activated(2);
        EXPECT_TRUE(d.isVisible());  // waits for more
        d.okButton()->click();
    });
    // Adding 4 shows a password-style edit next to the list. Activations then collect items
    // instead of closing, and OK joins them with commas, here "A,C".
    EXPECT_TRUE(d.Go("Erase", value, 0, false, 1 | 4));
    EXPECT_EQ(value, "A,C");
}

TEST(TextEntry, OkReplacesCancelKeeps) {
    TextEntryDialog d;
    QString text = "line one\r\nline two";
    QTimer::singleShot(0, [&] {
        // The CRLF text is shown with plain line breaks and selected whole.
        EXPECT_EQ(d.editor()->textCursor().selectedText().size(), QString("line one\nline two").size());
        d.editor()->setPlainText("new\nlines");
        d.okButton()->click();
    });
    EXPECT_TRUE(d.Go("Comment", text));
    // OK turns the editor's line breaks back into CRLF; Cancel leaves the text as it was.
    EXPECT_EQ(text, "new\r\nlines");
    QTimer::singleShot(0, [&] {
        d.editor()->setPlainText("ignored");
        d.cancelButton()->click();
    });
    EXPECT_FALSE(d.Go("Comment", text));
    EXPECT_EQ(text, "new\r\nlines");
}

TEST(TimedMessage, WidthAndColourFollowMessageAndAdvice) {
    TimedMessage t;
    // An 18-character message gives a width of 396 and a 5-character one gives 135. The message
    // label is 8 pixels narrower than the window. A multi-letter advice gets ".." appended and the
    // pale green (192, 220, 192) colour.
    t.prepare("File saved 18 char", "Please wait");  // 18 characters
    EXPECT_EQ(t.width(), 396);
    EXPECT_EQ(t.colour(), QColor(192, 220, 192));
    EXPECT_EQ(t.adviceLabel()->text(), "Please wait..");
    EXPECT_EQ(t.messageLabel()->width(), 396 - 8);
    // A one-letter advice is a colour code: B blue, R red, V green. Any other letter, or an empty
    // advice, keeps the previous colour, and the advice label keeps its last text.
    t.prepare("Short", "B");
    EXPECT_EQ(t.width(), 135);
    EXPECT_EQ(t.colour(), QColor(Qt::blue));
    EXPECT_EQ(t.adviceLabel()->text(), "Please wait..");  // a one-letter advice keeps the line
    t.prepare("Short", "R");
    EXPECT_EQ(t.colour(), QColor(Qt::red));
    t.prepare("Short", "V");
    EXPECT_EQ(t.colour(), QColor(0, 255, 0));
    t.prepare("Short", "X");
    EXPECT_EQ(t.colour(), QColor(0, 255, 0));  // unknown letter: unchanged
    t.prepare("Short", "");
    EXPECT_EQ(t.colour(), QColor(0, 255, 0));
}

// Only Yes on a question returns true; every other kind returns false after Ok.
TEST(QtDialogs, MessageBoxKindsAndAnswers) {
    QtDialogs d;
    struct Case {
        int kind;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton press;
        bool result;
    } cases[] = {
        {MsgInformation, QMessageBox::Information, QMessageBox::Ok, false},
        {MsgQuestion, QMessageBox::Question, QMessageBox::Yes, true},
        {MsgQuestion, QMessageBox::Question, QMessageBox::No, false},
        {MsgWarning, QMessageBox::Warning, QMessageBox::Ok, false},
        {MsgError, QMessageBox::Critical, QMessageBox::Ok, false},
    };
    for (const auto& c : cases) {
        WhenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->text(), QString::fromUtf8("Line \xc3\xa9t\xc3\xa9\n\nnext"));
            QAbstractButton* b = box->button(c.press);
            ASSERT_NE(b, nullptr);
            b->click();
        });
        // The byte string is read as Windows-1252, so each single byte arrives in UTF-8 form, and
        // each '\r' becomes a '\n'.
        EXPECT_EQ(d.message("Line \xE9t\xE9\r\rnext", c.kind), c.result) << c.kind;
    }
}

TEST(QtDialogs, WaitKeepsTheInterfaceRunningUnlessQuiet) {
    QtDialogs d;
    bool fired = false;
    QTimer::singleShot(5, [&] { fired = true; });
    QElapsedTimer t;
    t.start();
    // Quiet waiting blocks without handling events, so the 5 ms timer cannot fire during 60 ms.
    // The later non-quiet wait lets it run, and a zero wait returns at once.
    d.wait(60, true);
    EXPECT_GE(t.elapsed(), 55);
    EXPECT_FALSE(fired);  // quiet: nothing ran
    d.wait(30, false);
    EXPECT_TRUE(fired);
    d.wait(0, false);
}

TEST(QtDialogs, StringAndTextGoThroughWindows1252) {
    QtDialogs d;
    std::string value = "caf\xE9";
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(d.stringChoiceDialog()->edit()->text(), QString::fromUtf8("caf\xc3\xa9"));
        d.stringChoiceDialog()->edit()->setText(QString::fromUtf8("na\xc3\xafve"));
        d.stringChoiceDialog()->okButton()->click();
    });
    // chooseString converts the std::string from Windows-1252 for the edit and converts the typed
    // text back the same way.
    EXPECT_TRUE(d.chooseString("t", value, 0, false, 0));
    EXPECT_EQ(value, "na\xEFve");
}

TEST(QtDialogs, AMessageRaisedFromADialogBelongsToItAndShowsAboveIt) {
    QWidget main;
    main.show();
    QtDialogs d(&main);
    for (const bool onTop : {false, true}) {
        SCOPED_TRACE(onTop);
        QDialog dialog(&main, onTop ? Qt::Dialog | Qt::WindowStaysOnTopHint : Qt::Dialog);
        QWidget* parent = nullptr;
        bool boxOnTop = false;
        // The timer belongs to the dialog, so it fires inside dialog.exec(). reject then ends exec
        // once the message box has been answered.
        QTimer::singleShot(0, &dialog, [&] {
            WhenModal([&](QWidget* w) {
                parent = w->parentWidget();
                boxOnTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
            });
            d.message("The module must have a title", MsgWarning);
            dialog.reject();
        });
        dialog.exec();
        // A message raised while a modal dialog is up takes that dialog as parent and copies its
        // stays-on-top flag.
        EXPECT_EQ(parent, &dialog);
        EXPECT_EQ(boxOnTop, onTop);
    }
    // A modeless window kept on top (the print window) holds it too, or the
    // message would open under it.
    QWidget* parent = nullptr;
    bool boxOnTop = false;
    {
        QWidget tool(&main, Qt::Tool | Qt::WindowStaysOnTopHint);
        tool.show();
        QApplication::setActiveWindow(&tool);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
        WhenModal([&](QWidget* w) {
            parent = w->parentWidget();
            boxOnTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
        });
        d.message("The flowchart was printed", MsgInformation);
        // With no modal dialog, an active on-top tool window is the parent, and the box is on top
        // too.
        EXPECT_EQ(parent, &tool);
        EXPECT_TRUE(boxOnTop);
    }
    // With no dialog up, the main window holds it.
    QApplication::setActiveWindow(&main);
    WhenModal([&](QWidget* w) {
        parent = w->parentWidget();
        static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    d.message("Alone", MsgInformation);
    EXPECT_EQ(parent, &main);
}

TEST(StringChoice, PlacedNearTheActiveWindowAndBroughtBackEverySecond) {
    QWidget owner;
    owner.setGeometry(200, 150, 500, 400);
    owner.show();
    QApplication::setActiveWindow(&owner);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    const QRect f = owner.frameGeometry();

    StringChoiceDialog d;
    QString value = "x";
    QPoint placed;
    QWidget* activeBetween = nullptr;
    QWidget* activeAfter = nullptr;
    QTimer::singleShot(0, [&] { placed = d.pos(); });
    QTimer::singleShot(200, [&] { owner.activateWindow(); });  // another window takes the front
    QTimer::singleShot(400, [&] { activeBetween = QApplication::activeWindow(); });
    QTimer::singleShot(1300, [&] {
        activeAfter = QApplication::activeWindow();
        d.cancelButton()->click();
    });
    EXPECT_FALSE(d.Go("Near", value, 0, true, 0));
    // Near placement puts the dialog 50 pixels right of the owner's frame and below its title bar.
    // The title bar height is the frame height minus the client height.
    EXPECT_EQ(placed, QPoint(f.left() + 50, f.top() + f.height() - owner.height()));
    // The owner took the front at 200 ms and still held it at 400 ms. By 1300 ms the dialog is
    // active again, so it is brought back within about a second.
    EXPECT_EQ(activeBetween, &owner);
    EXPECT_EQ(activeAfter, &d);

    // Not near: centred on the screen.
    QTimer::singleShot(0, [&] {
        placed = d.frameGeometry().center();
        d.cancelButton()->click();
    });
    d.Go("Centred", value, 0, false, 0);
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Within the frame's border: the window is placed before its frame is known.
    EXPECT_LE(std::abs(placed.x() - centre.x()), 3);
    EXPECT_LE(std::abs(placed.y() - centre.y()), 3);
}

// Go blocks for its duration but keeps handling events: the 50 ms ticker runs at least twice and
// sees the message shown. Afterwards the message is hidden, centred on its owner, with opacity
// 180/255.
TEST(TimedMessage, ShownForItsDurationWhileEventsGoOnThenHidden) {
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    TimedMessage t(&owner);
    bool shownMeanwhile = false;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        shownMeanwhile = shownMeanwhile || t.isVisible();
    });
    tick.start(50);
    QElapsedTimer clock;
    clock.start();
    t.Go(300, "File saved", "Please wait");
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_GE(ticks, 2);  // the program kept handling its events
    EXPECT_TRUE(shownMeanwhile);
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(t.frameGeometry().center(), owner.frameGeometry().center());
    EXPECT_NEAR(t.windowOpacity(), 180.0 / 255.0, 0.01);

    clock.restart();
    // A zero duration returns without waiting and leaves nothing shown.
    t.Go(0, "Quick", "B");  // no wait at all
    EXPECT_LT(clock.elapsed(), 250);
    EXPECT_FALSE(t.isVisible());
}
