/*
 * Tests drive the macro-structure window through a fixture that fills a temporary library folder
 * with three structures, each in a flow form (.mac) and a subroutine form (.msp) copied from the
 * shipped files, and builds the window on a user's chart. Each test opens the window with prepare
 * then show, acts on the list, the name field, the preview or the buttons, and checks the preview
 * held by the window's session, the code shown in the Scintilla pane, and the user's chart once
 * the window has closed. The fixture records the title of each module the program is asked to
 * edit, so tests can see which preview clicks reached the editor.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "EditFixture.h"
#include "canvas/ChartView.h"
#include "canvas/SetZoom.h"
#include "chart/Macro.h"
#include "chart/OBox.h"
#include "chart/UndoRing.h"
#include "macro/MacroWindow.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// Reads a shipped macro whole and in binary, so its CR LF line ends reach the window unchanged.
// The path starts at QUILLMAP_TEST_DATA, or "tests/data" when that is unset, then climbs two
// folders to data/Macros/<form>/<name>.alt.
std::string Shipped(const std::string& form, const std::string& name) {
    const char* root = std::getenv("QUILLMAP_TEST_DATA");
    std::ifstream in(std::string(root ? root : "tests/data") + "/../../data/Macros/" + form + "/" + name + ".alt",
                     std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A user's chart, a library of three structures in both forms and the window.
struct WindowFixture {
    EditFixture user;
    // The library folder, unique to this fixture and removed with it.
    fs::path dir;
    std::unique_ptr<MacroWindow> form;
    // Titles handed to the program's module editor, in click order.
    std::vector<std::string> edited;

    WindowFixture() {
        static int serial = 0;
        // The process id keeps parallel test processes apart, and the static serial keeps fixtures
        // within one process apart; remove_all clears whatever an earlier run with the same id
        // left behind.
        dir = fs::temp_directory_path() / ("qm-macrowin-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Writes three names in both forms, so the list holds exactly three entries.
        for (const char* n : {"If else", "Switch", "While"}) {
            std::ofstream(dir / (std::string(n) + ".mac"), std::ios::binary) << Shipped("Flow", n);
            std::ofstream(dir / (std::string(n) + ".msp"), std::ios::binary) << Shipped("Subroutine", n);
        }
        // Replaces the module editor so a click on the preview is recorded instead of opening a
        // dialog; the lambda captures this, so the window must not outlive the fixture.
        user.program.editModule = [this](TFigure& m) { edited.push_back(m.Title); };
        form = std::make_unique<MacroWindow>(user.program, QString::fromStdString(dir.string() + "/"));
    }
    ~WindowFixture() {
        // The window is destroyed before its folder is removed; the error_code overload keeps a
        // failed removal from throwing out of the destructor.
        form.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void open() {
        // Arguments are the placing point and the group letter, as the placing test shows; here
        // the origin and 'A'.
        form->prepare(0, 0, 'A');
        form->show();
        // Lets the event loop handle the show before the test acts on the window.
        QTest::qWait(1);
    }
    void clickList(int row) {
        QListWidget* list = form->MacList();
        const QRect r = list->visualItemRect(list->item(row));
        // Clicks the centre of the row, so the selection goes through the same mouse path a user
        // takes.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST(MacroWindow, TheFirstOpening) {
    WindowFixture f;
    f.open();
    EXPECT_EQ(f.form->windowTitle(), "Use a macro-structure");
    EXPECT_EQ(f.form->bImplanter()->text(), "Place this structure");
    EXPECT_EQ(f.form->bCancel()->text(), "Cancel");
    EXPECT_EQ(f.form->AideLab()->text(), "Help");
    EXPECT_TRUE(f.form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.form->bImplanter()->isDefault());
    ASSERT_EQ(f.form->MacList()->count(), 3);
    EXPECT_EQ(f.form->MacList()->item(0)->text(), "If else");
    EXPECT_EQ(f.form->MacList()->item(1)->text(), "switch");
    // Never an empty preview: the first structure is shown, with its code, ready to place.
    EXPECT_EQ(f.form->MacList()->currentRow(), 0);
    ASSERT_NE(f.form->sb(), nullptr);
    EXPECT_GT(f.form->session().Preview()->ModuleCount(), 0);
    EXPECT_TRUE(f.form->sxEdit()->text().startsWith("if("));
    EXPECT_TRUE(f.form->bImplanter()->isEnabled());
    // While the window is open, the program's current chart is the preview, not the user's chart.
    EXPECT_EQ(f.user.program.current, f.form->session().Preview());
    f.form->reject();
}

TEST(MacroWindow, TheCodeReadsAtThirteenPixelsAtEveryZoom) {
    WindowFixture f;
    f.open();
    f.clickList(1);
    QsciScintilla* pane = f.form->sxEdit();
    // The pixel height of a line as the editor itself reports it, so the check follows whatever
    // font and zoom the pane ends up with.
    auto lineHeight = [pane] { return static_cast<int>(pane->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0ul)); };
    const int normal = lineHeight();
    EXPECT_GE(normal, 13);
    EXPECT_LE(normal, 24);
    // Zooming the pane out as far as it goes must not shrink the lines below their normal height.
    pane->zoomTo(-6);  // Ctrl+minus as far as it goes
    EXPECT_GE(lineHeight(), normal);
    pane->zoomTo(4);
    EXPECT_GT(lineHeight(), normal);
    pane->zoomTo(0);
    // Clicking the preview's zoom button must not change the code pane's line height.
    f.form->bZoomClick();  // the preview's zoom leaves the code alone
    EXPECT_EQ(lineHeight(), normal);
    f.form->reject();
}

TEST(MacroWindow, AClickOnTheListShowsTheStructureAndItsCode) {
    WindowFixture f;
    f.open();
    f.clickList(1);
    EXPECT_TRUE(f.form->bImplanter()->isEnabled());
    // The Switch structure yields five modules in the preview.
    EXPECT_EQ(f.form->session().Preview()->ModuleCount(), 5);
    EXPECT_TRUE(f.form->sxEdit()->text().startsWith("switch(choice)\r\n{\r\n  case 1:"));
    ASSERT_NE(f.form->sxEdit()->lexer(), nullptr);
    EXPECT_STREQ(f.form->sxEdit()->lexer()->language(), "asc");
    EXPECT_EQ(f.form->sxEdit()->tabWidth(), 4);
    // Margin 0 is zero width, so no line numbers are shown.
    EXPECT_EQ(f.form->sxEdit()->marginWidth(0), 0);
    // The code is drawn at a readable size, which the editor takes from the point size.
    EXPECT_GE(f.form->sxEdit()->lexer()->font(0).pointSizeF(), 8.0);
    // Keyboard arrows move along the list.
    f.form->MacList()->setFocus();
    QTest::keyClick(f.form->MacList(), Qt::Key_Down);
    // Down from row 1 selects row 2, and the code switches to the While structure.
    EXPECT_EQ(f.form->MacList()->currentRow(), 2);
    EXPECT_TRUE(f.form->sxEdit()->text().startsWith("while(A_A)"));
    f.form->reject();
}

TEST(MacroWindow, TypingANameSwitchesToTheSubroutineForms) {
    WindowFixture f;
    f.open();
    f.clickList(2);
    // Typing a name alone puts the session in subroutine mode; the selected row stays where it
    // was.
    QTest::keyClicks(f.form->edSP(), "Fn");
    EXPECT_TRUE(f.form->session().SubroutineMode());
    EXPECT_EQ(f.form->MacList()->currentRow(), 2);
    bool start = false;
    for (const auto& m : f.form->session().Preview()->Modules())
        if (m->Typ == TypStart) {
            start = true;
            EXPECT_EQ(m->Title, "Fn");
            // The start module takes the typed name as its title and "void" after it in its
            // symbol.
            EXPECT_EQ(m->Symbol, "Fn void");
        }
    EXPECT_TRUE(start);
    f.form->edSP()->clear();
    // Emptying the field returns to the flow form, and the start module disappears.
    EXPECT_FALSE(f.form->session().SubroutineMode());
    for (const auto& m : f.form->session().Preview()->Modules()) EXPECT_NE(m->Typ, TypStart);
    f.form->reject();
}

TEST(MacroWindow, TheHelpLineFollowsTheMouse) {
    WindowFixture f;
    f.open();
    struct Case {
        QWidget* over;
        const char* text;
    } cases[] = {
        {f.form->sb()->viewport(), "Click on modules to modify"},
        {f.form->MacList()->viewport(), "Choose a macro. You can use keyboard arrows"},
        {f.form->findChild<QWidget*>("Panel1"), "Change zoom"},
        {f.form->sxEdit()->viewport(), "Click on modules to modify"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.over, nullptr) << c.text;
        QTest::mouseMove(c.over, QPoint(5, 5));
        // Besides moving the cursor, a mouse-move event is sent straight to the widget so its
        // handler runs before the help label is read.
        QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), c.over->mapToGlobal(QPointF(6, 6)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c.over, &move);
        EXPECT_EQ(f.form->AideLab()->text(), c.text);
    }
    // The longest help text still leaves the name field room to type a name.
    QTest::mouseMove(f.form->MacList()->viewport(), QPoint(5, 5));
    QMouseEvent over(QEvent::MouseMove, QPointF(6, 6), QPointF(6, 6), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.form->MacList()->viewport(), &over);
    QTest::qWait(1);
    // Once the list's help text is shown, the name field still keeps room for about ten average
    // characters.
    EXPECT_GE(f.form->edSP()->width(), f.form->edSP()->fontMetrics().averageCharWidth() * 10);
    f.form->reject();
}

TEST(MacroWindow, AClickOnAModuleWithTextEditsIt) {
    WindowFixture f;
    f.open();
    f.clickList(0);
    TOBox& preview = *f.form->session().Preview();
    const TFigure& head = *preview.Modules()[0];
    // The centre of the head module in chart coordinates, minus the preview's scroll offsets,
    // gives the point in the viewport.
    QTest::mouseClick(f.form->sb()->viewport(), Qt::LeftButton, {},
                      QPoint(head.Left + head.Width / 2, head.Top + head.Height / 2) -
                          QPoint(preview.HorzPos, preview.VertPos));
    // The head of "If else" carries the title "A:A".
    EXPECT_EQ(f.edited, std::vector<std::string>{"A:A"});
    // The page does nothing.
    QTest::mouseClick(f.form->sb()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // A click on empty page reaches no module, so the list stays at one entry.
    EXPECT_EQ(f.edited.size(), 1u);
    f.form->reject();
}

TEST(MacroWindow, EditingAModuleOfThePreviewTranslatesAgainAtOnce) {
    WindowFixture f;
    // This editor rewrites the clicked module's text instead of recording it.
    f.user.program.editModule = [](TFigure& m) { m.Text = "count > 0"; };
    f.open();
    f.clickList(0);
    ASSERT_TRUE(f.form->sxEdit()->text().startsWith("if(A_A)\r\n"));
    TOBox& preview = *f.form->session().Preview();
    const TFigure& head = *preview.Modules()[0];
    QTest::mouseClick(f.form->sb()->viewport(), Qt::LeftButton, {},
                      QPoint(head.Left + head.Width / 2, head.Top + head.Height / 2) -
                          QPoint(preview.HorzPos, preview.VertPos));
    EXPECT_TRUE(f.form->sxEdit()->text().startsWith("if(count > 0)\r\n{\r\n  A_B;")) << f.form->sxEdit()->text().toStdString();
    // The session's code text and the pane both begin with the edited condition.
    EXPECT_TRUE(f.form->session().CodeText().find("if(count > 0)") == 0);
    f.form->reject();
}

TEST(MacroWindow, TheZoomButtonHalvesThePreview) {
    WindowFixture f;
    f.open();
    f.clickList(0);
    QTest::mouseClick(f.form->bZoom(), Qt::LeftButton);
    // Each click lowers the preview's Zoom by one, to 3 and then 2.
    EXPECT_EQ(f.form->session().Preview()->Zoom, 3);
    QTest::mouseClick(f.form->bZoom(), Qt::LeftButton);
    EXPECT_EQ(f.form->session().Preview()->Zoom, 2);
    f.form->reject();
}

TEST(MacroWindow, EscapeHandsTheChartBackAtZoom2) {
    WindowFixture f;
    f.user.Add(TypSequence, 100, 100, "Mine");
    // The user's chart is at zoom 3 before the window opens.
    SetZoom(*f.user.box, 3);
    f.open();
    f.clickList(0);
    QTest::keyClick(f.form.get(), Qt::Key_Escape);
    EXPECT_FALSE(f.form->isVisible());
    EXPECT_EQ(f.form->sb(), nullptr);
    EXPECT_EQ(f.user.program.current, f.user.box.get());
    // Escape returns the chart at zoom 2, whatever its zoom was before, and places nothing, so the
    // one module remains.
    EXPECT_EQ(f.user.box->Zoom, 2);
    EXPECT_EQ(f.user.box->ModuleCount(), 1);
}

TEST(MacroWindow, PlacingClosesTheWindowAndOneUndoRemovesTheStructure) {
    WindowFixture f;
    TFigure* c = f.user.Add(TypSequence, 400, 40, "Mine");  // right of the file's head
    f.user.box->CurrentModule = c;
    const std::string before = f.user.Text();
    // Places below the current module, 25 below its bottom edge, under the chart's next free group
    // letter.
    f.form->prepare(c->Left, c->Top + c->Height + 25, NextGroupLetter(*f.user.box));
    f.form->show();
    f.clickList(0);
    QTest::mouseClick(f.form->bImplanter(), Qt::LeftButton);
    EXPECT_FALSE(f.form->isVisible());
    EXPECT_EQ(f.form->sb(), nullptr);
    EXPECT_EQ(f.user.program.current, f.user.box.get());
    // The user's module plus the three modules of "If else".
    EXPECT_EQ(f.user.box->ModuleCount(), 4);
    EXPECT_NE(GroupHead(*f.user.box, 'A'), nullptr);
    // The placed structure's head lines up with the left edge of the current module.
    EXPECT_EQ(GroupHead(*f.user.box, 'A')->Left, c->Left);
    ASSERT_TRUE(Undo(*f.user.box));
    // A single undo restores the chart's text exactly, so the whole placement is one undo step.
    EXPECT_EQ(f.user.Text(), before);
}

TEST(MacroWindow, ReopeningClearsTheNameAndKeepsTheList) {
    WindowFixture f;
    f.open();
    f.clickList(1);
    QTest::keyClicks(f.form->edSP(), "Fn");
    f.form->reject();
    f.open();
    EXPECT_EQ(f.form->edSP()->text(), "");
    EXPECT_FALSE(f.form->session().SubroutineMode());
    // The list keeps row 1 and its five-module preview, while the name field and subroutine mode
    // are reset.
    EXPECT_EQ(f.form->MacList()->currentRow(), 1);
    EXPECT_TRUE(f.form->bImplanter()->isEnabled());
    EXPECT_EQ(f.form->session().Preview()->ModuleCount(), 5);
    // The rejected session left the user's chart empty.
    EXPECT_EQ(f.user.box->ModuleCount(), 0);
    f.form->reject();
}

}  // namespace
}  // namespace qm::test
