/*
 * Tests of the module properties dialog, each driven from inside its modal loop through WhenModal
 * before Go blocks on it. The dialog edits a figure's title and, for a sequence, its graphic
 * aspect. Aspect clicks change the figure's Look at once as a preview. Cancel or Escape makes Go
 * return false and puts back the old values. OK checks the title, writes it with \r\n line ends
 * and records one undo entry.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ChartFixture.h"
#include "DialogTestHelpers.h"
#include "chart/UndoRing.h"
#include "dialogs/ModulePropertiesDialog.h"

namespace qm::test {
namespace {

TEST(ModulePropertiesDialog, SequenceShowsAspectsPreviewsAndCancelRestores) {
    ChartFixture f;
    // The title has a CRLF line break: the window title shows it as a space and the edit box as a
    // plain newline.
    TFigure* m = f.Add(TypSequence, 100, 100, "start\r\nmotor");
    m->Look = LookPrepare;
    ModulePropertiesDialog d;
    WhenModal([&](QWidget* w) {
        EXPECT_EQ(w, &d);
        EXPECT_EQ(d.windowTitle(), "Properties of sequence \"start motor\"");
        // 495 at the least, wider when the labels need it: no aspect is cut.
        EXPECT_GE(d.width(), 495);
        // Every aspect button must be at least as wide as its size hint, so no label is cut.
        for (QAbstractButton* b : d.aspectButtons()->buttons()) EXPECT_GE(b->width(), b->sizeHint().width());
        EXPECT_TRUE(d.aspectGroup()->isVisible());
        EXPECT_EQ(d.aspectGroup()->title(), "Graphic aspect ISO 5807");
        EXPECT_EQ(d.titleBox()->toPlainText(), "start\nmotor");
        EXPECT_EQ(d.aspectButtons()->checkedId(), 4);
        EXPECT_EQ(d.aspectButtons()->button(1)->text(), "Call subroutine.");
        // Clicking aspect button n previews Look 2n on the figure at once; for example, button 6
        // gives 12.
        for (int item : {1, 6, 3}) {
            QTest::mouseClick(d.aspectButtons()->button(item), Qt::LeftButton);
            EXPECT_EQ(m->Look, 2 * item);
        }
        QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
    });
    // Cancel makes Go return false, restores the Look changed by the previews and records no undo
    // entry.
    EXPECT_FALSE(d.Go(*m, 's'));
    EXPECT_EQ(m->Look, LookPrepare);
    EXPECT_EQ(m->Title, "start\r\nmotor");
    EXPECT_EQ(f.box->UndoRing.UndoCount, 0);
}

TEST(ModulePropertiesDialog, EmptyTitleWarnsAndStaysThenOkSetsTheTitle) {
    ChartFixture f;
    // A decision has no aspect group, so its dialog stays narrower than the 495 of a sequence.
    TFigure* m = f.Add(TypDecision, 100, 100, "CA");
    ModulePropertiesDialog d;
    WhenModal([&](QWidget*) {
        EXPECT_EQ(d.windowTitle(), "Decision \"CA\"");
        EXPECT_GE(d.width(), 215);
        EXPECT_LT(d.width(), 495);  // the title part only
        EXPECT_FALSE(d.aspectGroup()->isVisible());
        d.titleBox()->clear();
        // With an empty title, OK only shows a warning through the fake dialogs and keeps the
        // dialog open.
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        ASSERT_NE(f.dialogs.lastMessage(), nullptr);
        EXPECT_EQ(f.dialogs.lastMessage()->text, "The module must have a title");
        EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgWarning);
        EXPECT_TRUE(d.isVisible());
        d.titleBox()->setPlainText("ON button\ndown");
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(d.Go(*m, 't'));
    // The newline typed in the box is stored as CRLF.
    EXPECT_EQ(m->Title, "ON button\r\ndown");
    EXPECT_EQ(f.box->UndoRing.UndoCount, 1);
    EXPECT_TRUE(f.box->Pbx.Modified);
}

TEST(ModulePropertiesDialog, GuidanceAppearsOnClickAndHelpHasItsContext) {
    ChartFixture f;
    TFigure* m = f.Add(TypSequence, 100, 100, "A");
    ModulePropertiesDialog d;
    std::vector<int> helps;
    // Help requests are collected by context number, in the order they arrive.
    d.onHelp = [&](int c) { helps.push_back(c); };
    WhenModal([&](QWidget*) {
        EXPECT_FALSE(d.guidance()->isVisible());
        EXPECT_EQ(d.guidance()->text(), "The title must describe the accomplished action\nExample: \"start motor\"");
        // The guidance label stays hidden until the title box is clicked.
        QTest::mouseClick(d.titleBox()->viewport(), Qt::LeftButton);
        EXPECT_TRUE(d.guidance()->isVisible());
        EXPECT_EQ(d.helpButton()->toolTip(), "Click here\nfor help");
        QTest::mouseClick(d.helpButton(), Qt::LeftButton);
        d.titleBox()->setFocus();
        QTest::keyClick(&d, Qt::Key_F1);
        d.aspectButtons()->button(2)->setFocus();
        QTest::keyClick(&d, Qt::Key_F1);
        QTest::keyClick(&d, Qt::Key_Escape);  // Escape cancels
    });
    EXPECT_FALSE(d.Go(*m, 's'));
    // The help button gives 7, F1 in the title box gives 0, and F1 on an aspect button gives 7.
    EXPECT_EQ(helps, (std::vector<int>{7, 0, 7}));
}

TEST(ModulePropertiesDialog, OkAfterTriedAspectsKeepsTheLastAndUndoes) {
    ChartFixture f;
    TFigure* m = f.Add(TypSequence, 100, 100, "A");
    ModulePropertiesDialog d;
    WhenModal([&](QWidget*) {
        // Only the last aspect tried is kept: button 5 gives LookLoopBegin.
        for (int item : {2, 5}) QTest::mouseClick(d.aspectButtons()->button(item), Qt::LeftButton);
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(d.Go(*m, 's'));
    EXPECT_EQ(m->Look, LookLoopBegin);
    // One undo goes back past both previews to the original LookGeneral, with the module still in
    // place.
    ASSERT_TRUE(Undo(*f.box));
    ASSERT_EQ(f.box->ModuleCount(), 1);
    EXPECT_EQ(f.box->Modules()[0]->Look, LookGeneral);
}

}  // namespace
}  // namespace qm::test
