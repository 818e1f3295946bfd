// At a device pixel ratio of 2 (the binary runs again with QT_SCALE_FACTOR=2)
// the chart, the pictures and the icons are drawn for the device's pixels, not
// drawn at 1 and doubled.
#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "ChartFixture.h"
#include "ShellFixture.h"
#include "canvas/ChartView.h"
#include "dialogs/AspectPictures.h"
#include "shell/ChartTab.h"
#include "shell/Cursors.h"
#include "shell/Icons.h"

using namespace qm;
using namespace qm::test;

namespace {

// Pixels that differ from their neighbour inside the same 2 x 2 block: none
// in a picture drawn at half the resolution and doubled.
int FineDetail(const QImage& image) {
    int fine = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb a = image.pixel(x, y);
            fine += a != image.pixel(x + 1, y) || a != image.pixel(x, y + 1) || a != image.pixel(x + 1, y + 1);
        }
    return fine;
}

using HiDpi = ShellFixture;

TEST_F(HiDpi, ChartPicturesAndIconsAreDrawnForTheDevicePixels) {
    const qreal ratio = qApp->devicePixelRatio();
    if (ratio < 2) GTEST_SKIP() << "runs at a device pixel ratio of 2 (QT_SCALE_FACTOR=2)";

    MainWindow& w = StartReady();
    w.show();
    w.NewClick();
    AddModule(*w.current(), TypDecision, 100, 100, "Is the tank full of water");
    AddModule(*w.current(), TypStart, 400, 100, "Start");
    ChartView* view = w.activeTab()->view();
    view->resize(600, 300);
    const QPixmap chart = view->viewport()->grab();
    EXPECT_EQ(chart.devicePixelRatio(), ratio);
    EXPECT_GT(FineDetail(chart.toImage()), 50);

    for (IconId id : {IconId::Save, IconId::Decision, IconId::Macro}) {
        const QPixmap icon = MakeIcon(id).pixmap(QSize(24, 24), ratio);
        EXPECT_EQ(icon.devicePixelRatio(), ratio);
        EXPECT_GT(FineDetail(icon.toImage()), 5);
    }
    const QPixmap aspect = AspectPicture(4);
    EXPECT_EQ(aspect.devicePixelRatio(), ratio);
    EXPECT_EQ(aspect.width(), qRound(48 * ratio));
    EXPECT_GT(FineDetail(aspect.toImage()), 5);
    QPoint hot;
    const QPixmap cursor = CursorTable::draw(2, &hot);
    EXPECT_EQ(cursor.devicePixelRatio(), ratio);
    EXPECT_GT(FineDetail(cursor.toImage()), 5);
}

}  // namespace
