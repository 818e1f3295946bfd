// "C&opy as image" from the Edit menu: the current chart's picture lands on the
// system clipboard, in colour or in black and white.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>

#include "ShellFixture.h"
#include "canvas/ImageCopy.h"
#include "shell/MainActions.h"

namespace qm::test {
namespace {

struct ImageCopyMenu : ShellFixture {
    QAction* Item(int tag) {
        for (QAction* a : window->actions().copyImageMenu->actions())
            if (a->data().toInt() == tag) return a;
        return nullptr;
    }
    // Two sequences joined by a link, in the current chart.
    void Fill(TOBox& box) {
        TFigure* a = box.NewModule();
        a->SetTyp(TypSequence);
        a->Left = 100;
        a->Top = 40;
        a->Visible = true;
        TFigure* b = box.NewModule();
        b->SetTyp(TypSequence);
        b->Left = 100;
        b->Top = 200;
        b->Visible = true;
        TLien& l = a->EnsureLink(0);
        l.Append(148, 78);
        l.Append(148, 199);
        a->DownStream[0] = b;
        b->AddUpStream(a);
    }
};

TEST_F(ImageCopyMenu, ColourAndBlackAndWhitePicturesGoToTheClipboard) {
    MainWindow& w = StartReady();
    w.NewClick();
    TOBox& box = *w.current();
    Fill(box);
    const Rect r = ImageCopyRect(box);  // 95..201 x 35..245
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);

    struct Case {
        int tag;
        QRgb fill;  // inside the first sequence
    } cases[] = {{0, 0xFFFFE0}, {1, 0xFFFFFF}};
    for (const Case& c : cases) {
        clipboard->clear();
        dialogs.waits.clear();
        ASSERT_NE(Item(c.tag), nullptr);
        Item(c.tag)->trigger();
        const QImage img = clipboard->image();
        ASSERT_EQ(img.size(), QSize(r.width(), r.height())) << c.tag;
        EXPECT_EQ(img.pixel(110 - r.left, 50 - r.top) & 0xFFFFFF, c.fill) << c.tag;
        EXPECT_EQ(dialogs.waits, std::vector<int>{1000});  // the red frame showed
        EXPECT_FALSE(box.Background & kBackgroundMonochrome) << "the chart is in colour again";
    }
}

TEST_F(ImageCopyMenu, NothingWithoutAChart) {
    MainWindow& w = StartReady();
    ASSERT_EQ(w.current(), nullptr);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("kept");
    Item(0)->trigger();
    EXPECT_EQ(clipboard->text(), "kept");
    EXPECT_TRUE(dialogs.waits.empty());
}

}  // namespace
}  // namespace qm::test
