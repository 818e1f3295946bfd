/*
 * Tests ChoiceDialog. fill builds a message box and a radio-button panel from a '|'-terminated
 * choice list and sizes the window from the number of choices and message lines. Choisir shows the
 * dialog modally and returns the index of the clicked choice. A zero-delay timer queued before
 * Choisir runs inside the dialog's own loop, which is where the test presses keys and clicks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QScrollBar>
#include <QTextDocument>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "dialogs/ChoiceDialog.h"

using namespace qm;

// Height is the larger of 60 + 15 per choice and 50 + 23 per message line. One line with two
// choices gives max(90, 73) = 90; four lines give max(90, 142) = 142.
TEST(ChoiceDialog, SizesFollowChoicesAndMessageLines) {
    ChoiceDialog d;
    d.fill("Short", "A|B|", "Caption", false);
    EXPECT_EQ(d.height(), 90);  // 60 + 2 x 15, more than 50 + 23
    EXPECT_EQ(d.windowTitle(), "Caption");
    EXPECT_EQ(d.choiceGroup()->title(), "Choice here");
    EXPECT_EQ(d.choiceGroup()->findChildren<QRadioButton*>().size(), 2);
    // 100 at the least, more only when the caption "Choice here" needs it at this font.
    EXPECT_EQ(d.choiceGroup()->width(), std::max(100, d.choiceGroup()->minimumSizeHint().width()));
    EXPECT_LE(d.choiceGroup()->width(), 110);

    d.fill("one\ntwo\nthree\nfour", "A|B|", "Caption", false);
    EXPECT_EQ(d.height(), 142);  // 50 + 4 x 23
    EXPECT_EQ(d.choiceGroup()->findChildren<QRadioButton*>().size(), 2);  // emptied between calls

    const QFontMetrics fm(d.font());
    const QString wide = "A rather long choice for the panel";
    d.fill("x", wide + "|", "c", false);
    // A choice wider than the panel's minimum sets the panel width to that text width plus 50.
    EXPECT_EQ(d.choiceGroup()->width(), fm.horizontalAdvance(wide) + 50);
    // The Windows width is the least; the message box's frame and margins come on top.
    EXPECT_GE(d.width(), fm.horizontalAdvance("x") + fm.horizontalAdvance(wide) + 50 + 24);
    EXPECT_LE(d.width(), fm.horizontalAdvance("x") + fm.horizontalAdvance(wide) + 50 + 24 + 40);
}

TEST(ChoiceDialog, TheTemplateMessageShowsWholeWithoutWrapOrScrollBar) {
    ChoiceDialog d;
    // The leading and trailing spaces and the blank lines are part of what must fit without
    // wrapping or scroll bars.
    const QString message =
        "       You can use a template..           \n\nif no template, click on \"Empty page\".\n\n\"Empty page "
        "with auto link\" Auto trace arrows";
    d.fill(message, "Empty page|Empty page with auto link|Pump|Tank|", "How to start a new flowchart ?", false);
    d.show();
    QApplication::processEvents();
    QTextEdit* box = d.messageBox();
    EXPECT_EQ(box->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    EXPECT_LE(box->document()->size().width(), box->viewport()->width());
    EXPECT_LE(box->document()->size().height(), box->viewport()->height());
    d.hide();
}

TEST(ChoiceDialog, MessageColourAndLineBreaks) {
    ChoiceDialog d;
    // A '\r' becomes a line break. With the last argument true the text is red; with false it is
    // navy (0, 0, 128).
    d.fill("first\rsecond", "A|", "c", true);
    EXPECT_EQ(d.messageBox()->toPlainText(), "first\nsecond");
    QTextCursor c(d.messageBox()->document());
    c.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::red));
    d.fill("first", "A|", "c", false);
    QTextCursor n(d.messageBox()->document());
    n.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(n.charFormat().foreground().color(), QColor(0, 0, 128));
}

TEST(ChoiceDialog, OnlyAChoiceClosesIt) {
    ChoiceDialog d;
    // Escape and close are both ignored while the dialog waits; only the radio click ends it, with
    // index 1 and that choice's text.
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&d, Qt::Key_Escape);
        d.close();
        EXPECT_TRUE(d.isVisible());
        auto radios = d.choiceGroup()->findChildren<QRadioButton*>();
        radios[1]->click();
    });
    EXPECT_EQ(d.Choisir("Keep it?", "Keep a link|Erase linl|Cancel|", "Erase", false), 1);
    EXPECT_EQ(d.chosenIndex(), 1);
    EXPECT_EQ(d.chosenText(), "Erase linl");
    EXPECT_FALSE(d.isVisible());
    // An empty choice list returns -1 at once rather than opening a dialog nobody can close.
    EXPECT_EQ(d.Choisir("Nothing", "", "c", false), -1);  // no choice: no endless wait
}
