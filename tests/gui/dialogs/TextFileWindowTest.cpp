/*
 * Tests TextFileWindow, a QScintilla window for INI-style files, driven through FakeDialogs, which
 * records messages and takes queued yes answers. Go either shows supplied text as unsaved content
 * at a path or loads the file at that path. Closing asks to save when the editor is modified.
 * IniLexer colours the text and folds it by section, and the IniOutlineView tree beside it follows
 * the caret. pickSaveFile and pickOpenFile are replaceable hooks, so Save as and Open run without
 * real file dialogs.
 */
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>

#include "FakeDialogs.h"
#include "text/IniLexer.h"
#include "text/IniOutlineView.h"
#include "text/TextFileWindow.h"

using namespace qm;

namespace {
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // The open result is not checked, so a file that cannot be opened reads as an empty array.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
}  // namespace

TEST(TextFileWindow, ShownTextCountsAsModifiedAndIsSavedOnClose) {
    QTemporaryDir dir;
    test::FakeDialogs d;
    TextFileWindow w(d);
    const QString path = dir.filePath("chart.alt");
    const QString text = QString::fromUtf8("[General]\r\nTitle=Caf\xc3\xa9\r\n");
    // Supplied text marks the editor modified and disables Open, Undo and Copy. The title is the
    // path.
    w.Go(path, &text, false);
    EXPECT_EQ(w.windowTitle(), path);
    EXPECT_FALSE(w.openAction()->isEnabled());
    EXPECT_FALSE(w.undoAction()->isEnabled());
    EXPECT_FALSE(w.copyAction()->isEnabled());
    EXPECT_TRUE(w.editor()->isModified());

    d.yesAnswers.push_back(true);
    w.close();
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0], "The text has been modified\r\rSave it ?");
    // Saving writes single-byte Windows-1252 characters, not UTF-8, and keeps the CRLF line ends.
    EXPECT_EQ(ReadAll(path), QByteArray("[General]\r\nTitle=Caf\xE9\r\n"));
}

TEST(TextFileWindow, NoAnswerWritesNothingAndMissingFileStaysHidden) {
    QTemporaryDir dir;
    test::FakeDialogs d;
    TextFileWindow w(d);
    const QString text = "x=1";
    w.Go(dir.filePath("a.alt"), &text, false);
    // No yes answer is queued, so the save question gets No and nothing is written.
    w.close();  // default answer No
    EXPECT_FALSE(QFile::exists(dir.filePath("a.alt")));

    TextFileWindow w2(d);
    // A null text with a missing file leaves the window hidden and reports the path between
    // quote-and-space marks.
    w2.Go(dir.filePath("missing.ini"), nullptr, false);
    EXPECT_FALSE(w2.isVisible());
    EXPECT_EQ(d.messages().back(), ("File \" " + dir.filePath("missing.ini") + " \" Not found.").toStdString());
}

TEST(TextFileWindow, LoadedFileIsUnmodifiedAndSaveWritesItBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[S]\r\nk=v\r\n");
    }
    test::FakeDialogs d;
    TextFileWindow w(d);
    w.Go(path, nullptr, false);
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.openAction()->isEnabled());
    EXPECT_FALSE(w.editor()->isModified());
    EXPECT_FALSE(w.saveAction()->isEnabled());

    // End moves to the end of the first line, so the typed Z lands after "[S]".
    QTest::keyClick(w.editor(), Qt::Key_End);
    QTest::keyClicks(w.editor(), "Z");
    EXPECT_TRUE(w.saveAction()->isEnabled());
    EXPECT_TRUE(w.undoAction()->isEnabled());
    w.saveAction()->trigger();
    EXPECT_FALSE(w.saveAction()->isEnabled());
    EXPECT_EQ(d.shown.back().what, "timed");
    EXPECT_EQ(d.shown.back().text, "File saved");
    EXPECT_EQ(d.shown.back().extra, "Please wait");
    // The timed message records its 300 ms duration in the kind field.
    EXPECT_EQ(d.shown.back().kind, 300);
    EXPECT_EQ(ReadAll(path), QByteArray("[S]Z\r\nk=v\r\n"));
    w.close();
    EXPECT_TRUE(d.messages().empty());  // saved: no question
}

TEST(TextFileWindow, FailedSaveOnCloseKeepsTheWindowOpen) {
    QTemporaryDir dir;
    test::FakeDialogs d;
    TextFileWindow w(d);
    const QString text = "x=1";
    w.Go(dir.filePath("no/such/folder/a.alt"), &text, false);
    d.yesAnswers.push_back(true);
    // The save fails because the folder does not exist. An error is shown, close returns false and
    // the window stays open.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(d.lastMessage()->kind, MsgError);
}

TEST(IniLexer, StylesAndSectionFolding) {
    test::FakeDialogs d;
    TextFileWindow w(d);
    const QString text = "; note\r\n[General]\r\nWidth=384\r\nName=Pump\r\n[Module 1]\r\nTyp=1\r\n";
    w.Go("/tmp/x.alt", &text, false);
    QsciScintilla* e = w.editor();
    // Colouring the whole document, 0 to -1, makes the styles readable without waiting for a
    // paint.
    e->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    auto styleAt = [&](int line, int col) {
        long pos = e->positionFromLineIndex(line, col);
        return static_cast<int>(e->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos));
    };
    // Style numbers run 1 comment, 2 section, 3 parameter, 4 '=', 5 number and 6 other value.
    EXPECT_EQ(styleAt(0, 2), 1);  // comment
    EXPECT_EQ(styleAt(1, 3), 2);  // section
    EXPECT_EQ(styleAt(2, 0), 3);  // parameter
    EXPECT_EQ(styleAt(2, 5), 4);  // "="
    EXPECT_EQ(styleAt(2, 7), 5);  // number
    EXPECT_EQ(styleAt(3, 6), 6);  // value
    auto level = [&](int line) {
        return static_cast<int>(e->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, line));
    };
    // Section lines are fold headers and their keys sit one level deeper. The comment above the
    // first section stays at the base level.
    EXPECT_TRUE(level(1) & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG);
    EXPECT_TRUE(level(4) & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG);
    EXPECT_FALSE(level(2) & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG);
    EXPECT_GT(level(2) & QsciScintillaBase::SC_FOLDLEVELNUMBERMASK, QsciScintillaBase::SC_FOLDLEVELBASE);
    EXPECT_EQ(level(0) & QsciScintillaBase::SC_FOLDLEVELNUMBERMASK, QsciScintillaBase::SC_FOLDLEVELBASE);

    IniLexer lexer;
    EXPECT_STREQ(lexer.language(), "Ini files");
    const char* const names[] = {"Default", "Comment", "Section", "Parameter", "Symbol", "Number", "Value"};
    for (int style = 0; style < 7; ++style) EXPECT_EQ(lexer.description(style), names[style]) << style;
    EXPECT_EQ(IniLexer::extensions().join(' '), "ini dsk dti dof inf lng srv");
    EXPECT_EQ(lexer.defaultFont(0).family(), "Courier New");
    EXPECT_EQ(lexer.defaultColor(1), QColor(255, 0, 255));
    EXPECT_TRUE(lexer.defaultFont(1).italic());
    EXPECT_TRUE(lexer.defaultFont(2).bold());
    EXPECT_EQ(lexer.defaultPaper(2), QColor(238, 238, 238));
    EXPECT_EQ(lexer.defaultColor(5), QColor(0, 0, 128));
    // Clears the modified flag set by the supplied text, the state in which close was shown to ask
    // nothing.
    w.editor()->setModified(false);
}

TEST(TextFileWindow, CentredAcrossAndAsHighAsTheScreen) {
    test::FakeDialogs d;
    TextFileWindow w(d);
    const QString text = "[a]\r\nx=1\r\n";
    w.Go("/nowhere/a.alt", &text, false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QRect screen = w.screen()->availableGeometry();
    const QRect f = w.frameGeometry();
    // The frame is centred across the screen within 3 pixels, starts at its top, and is 2 pixels
    // shorter than the available height.
    EXPECT_LE(std::abs(f.center().x() - screen.center().x()), 3);
    EXPECT_EQ(f.top(), screen.top());
    EXPECT_EQ(f.height(), screen.height() - 2);
    w.editor()->setModified(false);
}

TEST(TextFileWindow, OpenLoadsAnotherFileAndSaveAsWritesACopy) {
    QTemporaryDir dir;
    test::FakeDialogs d;
    TextFileWindow w(d);
    const QString first = dir.filePath("first.alt");
    const QString text = "[General]\r\nZoom=2\r\n";
    w.Go(first, &text, false);

    QString proposed, filter;
    w.pickSaveFile = [&](const QString& p, const QString& f) {
        proposed = p;
        filter = f;
        return dir.filePath("copy.ini");
    };
    // Save as proposes the current path and writes a copy. The window keeps its own path and stays
    // modified.
    w.saveAs();
    EXPECT_EQ(proposed, first);  // its folder and its name
    EXPECT_EQ(filter, "Fichiers INI, ALT (*.ini *.alt *.Ini *.Alt);;Tous fichiers (*)");
    EXPECT_EQ(ReadAll(dir.filePath("copy.ini")), QByteArray("[General]\r\nZoom=2\r\n"));
    EXPECT_EQ(w.path(), first);
    EXPECT_TRUE(w.editor()->isModified());  // its own file is not written yet

    QFile other(dir.filePath("other.ini"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[Other]\r\nx=1\r\n");
    other.close();
    QString start;
    w.pickOpenFile = [&](const QString& s, const QString& f) {
        start = s;
        filter = f;
        return dir.filePath("other.ini");
    };
    // Open starts in the current file's folder, loads the chosen file as unmodified and adopts its
    // path, but keeps the caption.
    w.openFile();
    EXPECT_EQ(start, dir.path());
    EXPECT_EQ(filter, "Tous fichiers (*)");
    EXPECT_EQ(w.path(), dir.filePath("other.ini"));
    EXPECT_EQ(w.windowTitle(), first);  // the caption stays
    EXPECT_TRUE(w.editor()->text().startsWith("[Other]"));
    EXPECT_FALSE(w.editor()->isModified());

    // Cancelled dialogs change nothing.
    w.pickOpenFile = [](const QString&, const QString&) { return QString(); };
    w.openFile();
    EXPECT_EQ(w.path(), dir.filePath("other.ini"));
}

TEST(TextFileWindow, FileAndEditMenus) {
    test::FakeDialogs d;
    TextFileWindow w(d);
    QStringList menus, items;
    for (QAction* m : w.menuBar()->actions()) {
        menus << m->text();
        for (QAction* a : m->menu()->actions()) items << (a->isSeparator() ? QString("-") : a->text());
    }
    EXPECT_EQ(menus, QStringList({"&File", "&Edit"}));
    // Separators appear as "-". File holds its items before Edit's, in menu order.
    EXPECT_EQ(items, QStringList({"&Open", "S&ave", "S&ave as", "Print", "-", "&Quit", "&Undo", "Cu&t", "C&opy",
                                  "&Paste", "&Select all"}));
}

// The structure tree beside the text: sections with their keys, following the
// caret, taking the caret to a chosen item, and rebuilt as the text changes.
TEST(TextFileWindow, StructureTreeFollowsTheCaret) {
    QTemporaryDir dir;
    test::FakeDialogs d;
    TextFileWindow w(d);
    const QString text = QStringLiteral("[General]\r\nZoom=2\r\n\r\n[Module0]\r\nTitle=A\r\nLeft=100\r\n");
    w.Go(dir.filePath("c.alt"), &text, false);
    IniOutlineView* tree = w.outline();
    ASSERT_TRUE(tree->isVisible());
    EXPECT_LE(tree->geometry().right(), w.editor()->geometry().left()) << "beside the text";
    // Each section is a top-level item, and its keys are children shown as "key = value".
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "General");
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "Module0");
    ASSERT_EQ(tree->topLevelItem(1)->childCount(), 2);
    EXPECT_EQ(tree->topLevelItem(1)->child(1)->text(0), "Left = 100");

    const auto current = [&] { return tree->currentItem() ? tree->currentItem()->text(0) : QString(); };
    struct Case {
        int line;
        QString item;
    } cases[] = {{5, "Left = 100"}, {2, "Zoom = 2"}, {3, "Module0"}, {0, "General"}};
    for (const Case& c : cases) {
        w.editor()->setCursorPosition(c.line, 0);
        // The editor tells where its caret is once it has updated its view.
        for (int i = 0; i < 20 && current() != c.item; ++i) QTest::qWait(50);
        EXPECT_EQ(current(), c.item) << c.line;
    }

    tree->setCurrentItem(tree->topLevelItem(1)->child(0));
    int line = -1, index = -1;
    w.editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 4) << "the caret went to Title";

    w.editor()->setText(QStringLiteral("[Only]\r\nKey=v\r\n"));
    // Rebuilt after a pause in typing, not at every key.
    EXPECT_EQ(tree->topLevelItemCount(), 2);
    // Waits up to 3 seconds for the delayed rebuild to replace both sections with the single new
    // one.
    for (int i = 0; i < 30 && tree->topLevelItemCount() != 1; ++i) QTest::qWait(100);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "Key = v");
    w.editor()->setModified(false);
}
