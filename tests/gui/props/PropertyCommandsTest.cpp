// The dialogs as the main window reaches them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

#include "../shell/ShellFixture.h"
#include "DialogTestHelpers.h"
#include "canvas/ChartView.h"
#include "dialogs/ChartPropertiesDialog.h"
#include "dialogs/ModulePropertiesDialog.h"
#include "dialogs/OptionsDialog.h"
#include "commands/PropertyCommands.h"

namespace qm::test {
namespace {

// Reaches the property commands object the main window owns as a child, and through it the dialogs
// that object creates.
struct PropertyShell : ShellFixture {
    PropertyCommands* commands() { return window->findChild<PropertyCommands*>(); }
};

TEST_F(PropertyShell, OptionsMenuOpensTheOptionsAndOkShowsTheCoordinatesBar) {
    MainWindow& w = StartReady();
    w.show();
    ASSERT_NE(commands(), nullptr);
    OptionsDialog* d = commands()->optionsDialog();
    // The present setting is read first so the test checks a flip in either direction.
    const bool shown = w.settings().ShowCoordinates();
    WhenModal([&](QWidget* modal) {
        EXPECT_EQ(modal, d);
        Tick(d->coordinatesBox());
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    // Triggering the menu action runs the dialog modally; the queued callback ticks the box and
    // presses OK.
    w.actions().options->trigger();
    EXPECT_EQ(w.settings().ShowCoordinates(), !shown);
    // After OK, the coordinates bar follows the stored ShowCoordinates setting.
    EXPECT_EQ(w.actions().mouseBar->isVisible(), !shown);
}

// The tip a widget shows now, or "" when tips are off for it.
QString TipOf(QWidget* w) {
    // Hides any earlier tip so the text read below is the one this event raised.
    QToolTip::hideText();
    // A tool-tip help event at (4,4) in the widget, with the same point in global coordinates, as
    // a hover would send it.
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), w->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(w, &help);
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

TEST_F(PropertyShell, WindowTipsChangeOnlyByDefaultWhileDialogTipsFollowHints) {
    // Hints is written on before start, so the dialog opens with it ticked and unticking turns it
    // off.
    Settings s = Defaults();
    s.setHints(true);
    WriteSettings(s);
    MainWindow& w = StartReady();
    w.show();
    QWidget* newButton = w.actions().filesBar->widgetForAction(w.actions().newChart);
    OptionsDialog* d = commands()->optionsDialog();
    WhenModal([&](QWidget*) {
        Tick(d->hintBox());
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    w.actions().options->trigger();
    EXPECT_FALSE(w.settings().Hints());
    EXPECT_EQ(TipOf(newButton), "New chart");  // OK leaves the window's tips
    d->show();
    EXPECT_NE(TipOf(d->backupBox()), "Preferable");  // a dialog follows Hints at once
    w.settings().setHints(true);
    EXPECT_EQ(TipOf(d->backupBox()), "Preferable");
    d->hide();

    // "&By default" makes the window follow the default Hints.
    const bool byDefault = Defaults().Hints();
    // The window is set against the default so the By default click below makes a visible change.
    w.setHintsShown(!byDefault);
    // Answers Yes to the By default confirmation.
    dialogs.yesAnswers = {true};
    WhenModal([&](QWidget*) {
        QTest::mouseClick(d->defaultsButton(), Qt::LeftButton);
        d->close();
    });
    w.actions().options->trigger();
    EXPECT_EQ(w.hintsShown(), byDefault);
    // The New chart tip shows only when the default Hints is on.
    if (byDefault) {
        EXPECT_EQ(TipOf(newButton), "New chart");
    } else {
        EXPECT_NE(TipOf(newButton), "New chart");
    }
}

TEST_F(PropertyShell, ModuleEditingIsInstalledOnTheProgram) {
    MainWindow& w = StartReady();
    w.NewClick();
    TOBox& box = *w.current();
    TFigure* c = box.NewModule();
    c->SetTyp(TypComment);
    c->Title = "\"The text\"";
    c->Visible = true;
    // The fake dialogs answer the comment editor's text request with this string.
    dialogs.strings = {"edited"};
    ASSERT_TRUE(w.program().editModule);
    // A comment module is edited through the program's editModule hook, not through the properties
    // dialog.
    w.program().editModule(*c);
    EXPECT_EQ(c->Text, "edited");

    TFigure* s = box.NewModule();
    s->SetTyp(TypSequence);
    s->Title = "A";
    s->Visible = true;
    // EditCurrentModule acts on the chart's current module, so s is made current first.
    box.CurrentModule = s;
    ModulePropertiesDialog* d = commands()->moduleDialog();
    WhenModal([&](QWidget* modal) {
        EXPECT_EQ(modal, d);
        d->titleBox()->setPlainText("Pump");
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    commands()->EditCurrentModule();
    EXPECT_EQ(s->Title, "Pump");
}

TEST_F(PropertyShell, ChartPropertiesSetTheChartButtonsWhenClosing) {
    MainWindow& w = StartReady();
    w.resize(700, 520);  // wholly on the test screen, so the dialog needs no nudge to stay on it
    w.show();
    w.NewClick();
    TOBox& box = *w.current();
    w.actions().shadow->setChecked(false);
    w.actions().blackWhite->setChecked(true);
    ChartPropertiesDialog* d = commands()->chartDialog();
    WhenModal([&](QWidget*) {
        Tick(d->shadowBox());
        d->close();
    });
    // On closing, the toolbar buttons are set from the chart: shadow goes on from the ticked box,
    // and black-and-white goes off because the chart is not black.
    commands()->ChartProperties();
    EXPECT_TRUE(box.Background & kBackgroundShadows);
    EXPECT_TRUE(w.actions().shadow->isChecked());
    EXPECT_FALSE(w.actions().blackWhite->isChecked());
    // At the right of the chart area.
    const QPoint tabsRight = w.tabs()->mapToGlobal(QPoint(w.tabs()->width(), 0));
    // The dialog's right edge lines up with the right edge of the chart tabs, and its top with
    // their top.
    EXPECT_EQ(d->pos().x() + d->width(), tabsRight.x());
    EXPECT_EQ(d->pos().y(), tabsRight.y());
}

TEST_F(PropertyShell, UndoingTheChartPropertiesBringsBackThePageAndItsButtons) {
    MainWindow& w = StartReady();
    w.show();
    w.NewClick();
    TOBox& box = *w.current();
    ChartPropertiesDialog* d = commands()->chartDialog();
    WhenModal([&](QWidget*) {
        Tick(d->blackBox());
        Tick(d->shadowBox());
        d->close();
    });
    commands()->ChartProperties();
    // The black scheme reaches the program's colours, not only the chart.
    ASSERT_EQ(w.program().colours.BackgroundColour, kBlackScheme.BackgroundColour);
    EXPECT_TRUE(w.actions().blackWhite->isChecked());
    EXPECT_TRUE(w.actions().shadow->isChecked());

    // The window must be active and the view focused for the Ctrl+Z shortcut to reach the view.
    QApplication::setActiveWindow(&w);
    w.activeTab()->view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    // One undo takes back both ticks and the colour scheme together, and the toolbar buttons
    // follow.
    EXPECT_EQ(box.Background, 0);
    EXPECT_EQ(w.program().colours.BackgroundColour, kWhiteScheme.BackgroundColour);
    EXPECT_EQ(box.Color, kWhiteScheme.BackgroundColour);
    EXPECT_FALSE(w.actions().blackWhite->isChecked());
    EXPECT_FALSE(w.actions().shadow->isChecked());

    // Redo puts back the black scheme and both buttons.
    w.actions().redo->trigger();
    EXPECT_EQ(box.Color, kBlackScheme.BackgroundColour);
    EXPECT_TRUE(w.actions().blackWhite->isChecked());
    EXPECT_TRUE(w.actions().shadow->isChecked());
}

}  // namespace
}  // namespace qm::test
