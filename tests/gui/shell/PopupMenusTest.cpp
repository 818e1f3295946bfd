// The popup menus of a chart: which one the right button opens, the items
// enabled as each opens, and the commands they run on the current chart.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include "ChartFixture.h"
#include "ShellFixture.h"
#include "canvas/ChartMouse.h"
#include "canvas/ChartView.h"
#include "canvas/Cursors.h"
#include <QTest>
#include "canvas/LinkTrace.h"
#include "shell/MainActions.h"
#include "commands/PopupMenus.h"

namespace qm::test {
namespace {

// Open starts a window, opens one chart and looks up the PopupMenus child. box and menus are null
// until Open has run.
struct PopupMenusTest : ShellFixture {
    TOBox* box = nullptr;
    PopupMenus* menus = nullptr;

    void Open() {
        MainWindow& w = StartReady();
        w.NewClick();
        box = w.current();
        menus = w.findChild<PopupMenus*>();
        ASSERT_NE(menus, nullptr);
    }
    TFigure* Add(std::uint8_t typ, int left, int top, const std::string& title) {
        return AddModule(*box, typ, left, top, title);
    }
    // Wraps the lookup so that a missing caption fails the test and names the caption.
    static QAction* Item(QMenu* menu, const QString& caption) {
        QAction* a = PopupMenus::Item(menu, caption);
        EXPECT_NE(a, nullptr) << caption.toStdString();
        return a;
    }
    // Returns the submenu hanging off the item with this caption.
    static QMenu* SubOf(QMenu* menu, const QString& caption) { return Item(menu, caption)->menu(); }
};

// menuAt picks the menu from what lies under a page point, and it makes a module found there the
// current module.
TEST_F(PopupMenusTest, TheRightButtonChoosesTheMenu) {
    Open();
    TFigure* s = Add(TypSequence, 100, 40, "S");
    TFigure* c = Add(TypComment, 300, 40, "\"The text\"");
    TFigure* n = Add(TypAnnotation, 500, 40, "The annotation");
    // Comments and annotations both get the comment menu.
    EXPECT_EQ(menus->menuAt({120, 50}), menus->moduleMenu());
    EXPECT_EQ(box->CurrentModule, s);
    EXPECT_EQ(menus->menuAt({310, 45}), menus->commentMenu());
    EXPECT_EQ(box->CurrentModule, c);
    EXPECT_EQ(menus->menuAt({510, 45}), menus->commentMenu());
    EXPECT_EQ(box->CurrentModule, n);
    EXPECT_EQ(menus->menuAt({700, 400}), menus->pageMenu());
    box->Pbx.LinkMenu = true;  // the last move found a link
    EXPECT_EQ(menus->menuAt({700, 400}), menus->linkMenu());
}

TEST_F(PopupMenusTest, AContextRequestOnTheViewOpensTheMenu) {
    Open();
    window->show();
    TFigure* s = Add(TypSequence, 100, 40, "S");
    QWidget* viewport = window->activeTab()->view()->viewport();
    // Converts the page point to viewport coordinates, as the mouse would deliver it.
    const QPoint onModule = QPoint(120, 50) - window->activeTab()->view()->toPage(QPoint(0, 0));
    QContextMenuEvent e(QContextMenuEvent::Mouse, onModule, viewport->mapToGlobal(onModule));
    QApplication::sendEvent(viewport, &e);
    // The view accepts the request and opens the module menu at once.
    EXPECT_TRUE(e.isAccepted());
    EXPECT_TRUE(menus->moduleMenu()->isVisible());
    EXPECT_EQ(box->CurrentModule, s);
    EXPECT_TRUE(menus->swapMenu()->actions().isEmpty());  // filled as it opened: no other sequence
    menus->moduleMenu()->hide();

    QContextMenuEvent page(QContextMenuEvent::Mouse, QPoint(400, 300), viewport->mapToGlobal(QPoint(400, 300)));
    QApplication::sendEvent(viewport, &page);
    EXPECT_TRUE(menus->pageMenu()->isVisible());
    menus->pageMenu()->hide();
}

// Zoom items set the chart's zoom level, and the page menu is disabled while a module is in direct
// edit.
TEST_F(PopupMenusTest, PageMenuZoomAndEnabling) {
    Open();
    TFigure* s = Add(TypSequence, 100, 40, "S");
    struct Case {
        const char* caption;
        int zoom;
    } cases[] = {{"1/4", 4}, {"1/2", 3}, {"1", 2}, {"2", 1}, {"4", 0}, {"&In         I", 0}, {"&Out      O", 1}};
    for (const Case& c : cases) {
        Item(menus->zoomMenu(), c.caption)->trigger();
        EXPECT_EQ(box->Zoom, c.zoom) << c.caption;
    }
    // pageMenuOpening recomputes which items are enabled, so it is called before each check.
    menus->pageMenuOpening();
    EXPECT_TRUE(menus->zoomMenu()->isEnabled());
    EXPECT_TRUE(Item(menus->pageMenu(), "C&opy as image")->isEnabled());
    s->DrawColour = box->colours().SelectionColour;
    // A module drawn in the selection colour, together with direct edit, is the state that
    // switches zoom and image copy off.
    box->Pbx.DirectEdit = true;
    menus->pageMenuOpening();
    EXPECT_FALSE(menus->zoomMenu()->isEnabled());
    EXPECT_FALSE(Item(menus->pageMenu(), "C&opy as image")->isEnabled());
    EXPECT_FALSE(window->actions().copyImageMenu->isEnabled());  // the Edit menu's rules too
    box->Pbx.DirectEdit = false;

    // "&Add" makes the module to place; "&Erase all links" asks first.
    Item(SubOf(menus->pageMenu(), "&Add"), "Se&quence")->trigger();
    ASSERT_NE(box->ModuleBeingPlaced, nullptr);
    EXPECT_EQ(box->ModuleBeingPlaced->Typ, TypSequence);
    Item(menus->pageMenu(), "&Erase all links")->trigger();
    // The answer to this confirmation is left to the fixture's dialog stub, which records the
    // question.
    EXPECT_EQ(dialogs.lastMessage()->text, "Remove all arrows ?");
}

// A linked macro member decision: which permute modes are offered, swapping titles with the other
// decision, selecting it, and its properties.
TEST_F(PopupMenusTest, ModuleMenuOfADecision) {
    Open();
    TFigure* d = Add(TypDecision, 100, 40, "Test");
    TFigure* other = Add(TypDecision, 400, 40, "Other\r\ntest");
    TFigure* t = Add(TypSequence, 100, 300, "T");
    d->Gauche = kGaucheLeft;
    ASSERT_TRUE(TraceLink(*box, d, t, 0, false, 0));
    d->File = ">AB2P";  // a linked macro member: no permute mode but nothing
    ASSERT_EQ(menus->menuAt({120, 50}), menus->moduleMenu());
    // moduleMenuOpening fills the swap list and sets the enabling for the current module.
    menus->moduleMenuOpening();
    QMenu* permute = menus->permuteMenu();
    EXPECT_TRUE(permute->isEnabled());
    EXPECT_TRUE(Item(permute, "&Circle and arrows")->isEnabled());
    EXPECT_FALSE(Item(permute, "Circle &only")->isEnabled());
    EXPECT_FALSE(Item(permute, "&Arrows only")->isEnabled());
    EXPECT_FALSE(Item(menus->moduleMenu(), "&Annotate")->isEnabled());

    // Only the other decision is listed, not the sequence. Its caption shows the title's CR LF as
    // a space.
    ASSERT_EQ(menus->swapMenu()->actions().size(), 1);
    EXPECT_TRUE(menus->swapMenu()->isEnabled());
    QAction* swap = menus->swapMenu()->actions()[0];
    EXPECT_EQ(swap->text(), "Other test");
    // A swap exchanges the two titles and records one undo step.
    swap->trigger();
    EXPECT_EQ(d->Title, "Other\r\ntest");
    EXPECT_EQ(other->Title, "Test");
    EXPECT_EQ(box->UndoRing.UndoCount, 1);

    Item(menus->moduleMenu(), "Se&lect     Ctrl+Click")->trigger();
    EXPECT_TRUE(box->IsSelected(*d));
    Item(menus->moduleMenu(), "Properties")->trigger();
    EXPECT_EQ(dialogs.lastMessage()->kind, MsgInformation);
}

// On a permuted decision, "To Bottom" refers to output 1.
TEST_F(PopupMenusTest, ToBottomOfAPermutedDecisionMeansOutputOne) {
    Open();
    TFigure* d = Add(TypDecision, 100, 40, "Test");
    TFigure* yes = Add(TypSequence, 100, 300, "Yes");
    TFigure* no = Add(TypSequence, 400, 300, "No");
    d->Gauche = kGaucheLeft;
    ASSERT_TRUE(TraceLink(*box, d, yes, 0, false, 0));
    ASSERT_TRUE(TraceLink(*box, d, no, 1, true, 0));
    // The permuted flag is set after both links are traced, so the links keep outputs 0 and 1.
    d->Gauche |= kGauchePermuted;
    ASSERT_EQ(menus->menuAt({120, 50}), menus->moduleMenu());

    // Editing a link selects it as owner and index and then shows the link menu.
    Item(SubOf(menus->moduleMenu(), "E&dit link"), "To &Bottom")->trigger();
    EXPECT_EQ(box->LinkOwner, d);
    EXPECT_EQ(box->LinkIndex, 1);
    EXPECT_TRUE(menus->linkMenu()->isVisible());
    menus->linkMenu()->hide();

    // Only output 1's link is erased, and output 0's link stays.
    Item(SubOf(menus->moduleMenu(), "E&rase link"), "To &Bottom")->trigger();
    EXPECT_EQ(d->Link[1], nullptr);
    EXPECT_NE(d->Link[0], nullptr);
    EXPECT_EQ(box->UndoRing.UndoCount, 1);
}

TEST_F(PopupMenusTest, LinkMenuItems) {
    Open();
    TFigure* a = Add(TypSequence, 100, 40, "A");
    TFigure* b = Add(TypSequence, 100, 300, "B");
    ASSERT_TRUE(TraceLink(*box, a, b, 0, false, 0));
    // The link is selected by hand, as a pointer move over it would do.
    box->LinkOwner = a;
    box->LinkIndex = 0;
    menus->linkMenuOpening();  // the standard cursor: no insertion here
    EXPECT_FALSE(Item(menus->linkMenu(), "I&nsert sequence")->isEnabled());
    EXPECT_FALSE(Item(menus->linkMenu(), "I&nsert decision")->isEnabled());
    EXPECT_TRUE(Item(menus->linkMenu(), "&Properties")->isEnabled());
    Item(menus->linkMenu(), "&Properties")->trigger();
    // rfind starting at 0 returns 0 only if the text begins with this phrase.
    EXPECT_EQ(dialogs.lastMessage()->text.rfind("Link points direct (yes)", 0), 0u);
    Item(menus->linkMenu(), "&Erase link")->trigger();
    EXPECT_EQ(a->Link[0], nullptr);
    // Erasing also clears the selection, which is why the next erase does nothing.
    EXPECT_EQ(box->LinkOwner, nullptr);
    EXPECT_EQ(box->UndoRing.UndoCount, 1);
    // Nothing selected any more: erasing again does nothing.
    Item(menus->linkMenu(), "&Erase link")->trigger();
    EXPECT_EQ(box->UndoRing.UndoCount, 1);
}

// With the insert cursor over a link, the link menu offers only the two insertions.
TEST_F(PopupMenusTest, OnTheInsertCursorTheLinkMenuOffersOnlyTheInsertion) {
    Open();
    window->show();
    TFigure* a = Add(TypSequence, 100, 40, "A");
    TFigure* b = Add(TypSequence, 100, 200, "B");
    ASSERT_TRUE(TraceLink(*box, a, b, 0, false, 0));
    QWidget* viewport = window->activeTab()->view()->viewport();
    // The pointer is put on the link's x, halfway down between A and B.
    const int x = a->Link[0]->PointAt(0).x;
    QTest::mouseMove(viewport, QPoint(x, 140));
    ASSERT_EQ(window->activeTab()->mouse()->interaction().cursor(), kCursorInsert);
    ASSERT_EQ(menus->menuAt({x, 140}), menus->linkMenu());
    menus->linkMenuOpening();
    EXPECT_TRUE(Item(menus->linkMenu(), "I&nsert sequence")->isEnabled());
    EXPECT_TRUE(Item(menus->linkMenu(), "I&nsert decision")->isEnabled());
    EXPECT_FALSE(Item(menus->linkMenu(), "&Properties")->isEnabled());
    Item(menus->linkMenu(), "I&nsert sequence")->trigger();
    // The inserted sequence becomes the third module, and A's first output now leads to it.
    ASSERT_EQ(box->ModuleCount(), 3);
    EXPECT_EQ(box->Modules()[2]->Typ, TypSequence);
    EXPECT_EQ(a->DownStream[0], box->Modules()[2].get());
}

TEST_F(PopupMenusTest, CommentMenuCopiesAndErases) {
    Open();
    TFigure* c = Add(TypComment, 300, 40, "\"The text\"");
    // The text is stored as a single byte, and it must reach the clipboard as the matching Unicode
    // character.
    c->Text = "Caf\xE9 au lait";
    ASSERT_EQ(menus->menuAt({310, 45}), menus->commentMenu());
    Item(menus->commentMenu(), "&Copy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Caf\u00e9 au lait"));
    Item(menus->commentMenu(), "Erase")->trigger();
    // Erase takes the comment out of the chart.
    EXPECT_FALSE(box->Owns(c));
}

}  // namespace
}  // namespace qm::test
