// What only pixels show: head fills, the selection fill, monochrome drawing,
// and that the three picture formats come out of the same drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "ChartFixture.h"
#include "canvas/ChartPaint.h"
#include "canvas/ImageCopy.h"
#include "canvas/Pictures.h"
#include "canvas/QPainterCanvas.h"
#include "canvas/TextMeasure.h"
#include "chart/OBox.h"

namespace qm::test {
namespace {

struct Raster : ChartFixture {
    TFigure* a;
    TFigure* b;
    Raster() {
        program.measureText = QtMeasureText;
        a = Add(TypSequence, 100, 40, "A");
        b = Add(TypSequence, 100, 200, "B");
        TLien& l = a->EnsureLink(0);
        l.Append(148, 78);
        l.Append(148, 150);  // the head points down at (148, 150), in open page
        a->DownStream[0] = b;
        b->AddUpStream(a);
    }
    // The picture "Copy as image" makes, without the red frame.
    QImage Picture(bool blackAndWhite = false) {
        QImage out;
        ImagePicture picture([&out](const QImage& image) {
            out = image;
            return true;
        });
        ImageCopyOptions o;
        o.blackAndWhite = blackAndWhite;
        o.frameMilliseconds = 0;
        EXPECT_TRUE(CopyAsImage(*box, picture, o));
        return out;
    }
    // A page point in the picture (whole chart: left 95, top 35).
    static QRgb At(const QImage& img, int x, int y) { return img.pixel(x - 95, y - 35) & 0xFFFFFF; }
};

constexpr QRgb kWhite = 0xFFFFFF, kBlack = 0x000000, kGreen = 0x008000, kLime = 0x00FF00;

TEST(Raster, HeadsAreFilledWithThePenOrTheBackground) {
    struct K {
        bool black, full;
        QRgb inside;
    } cases[] = {{false, false, kWhite}, {false, true, kGreen}, {true, false, kBlack}, {true, true, kLime}};
    for (const auto& k : cases) {
        Raster r;
        r.box->SetScheme(k.black);
        r.box->FullArrowHead = k.full;
        QImage img = r.Picture();
        // Inside the head (tip 148,150; base at y 143), off the line itself.
        EXPECT_EQ(Raster::At(img, 146, 146), k.inside) << k.black << k.full;
        EXPECT_EQ(Raster::At(img, 148, 100), k.black ? kLime : kGreen);  // the line
    }
}

TEST(Raster, SelectionFillAndMonochrome) {
    Raster r;
    QImage img = r.Picture();
    EXPECT_EQ(Raster::At(img, 110, 50), 0xFFFFE0u);  // sequence fill, as RGB
    EXPECT_EQ(Raster::At(img, 101, 60), kBlack);     // the outline

    r.box->SelectAll();
    img = r.Picture();
    EXPECT_EQ(img.width(), 96 + 10);  // the selection's rectangle: modules only
    EXPECT_EQ(Raster::At(img, 110, 50), 0xC0C0C0u);

    r.box->DeselectAll();
    img = r.Picture(true);
    EXPECT_EQ(Raster::At(img, 110, 50), kWhite);
    EXPECT_EQ(Raster::At(img, 148, 100), kBlack);  // links in the foreground
    // Colour again once the copy is made.
    EXPECT_EQ(Raster::At(r.Picture(), 110, 50), 0xFFFFE0u);
}

TEST(Raster, LinksShowOverTheShadowOfTheirModule) {
    Raster r;
    r.box->Background |= kBackgroundShadows;
    QImage img = r.Picture();
    // A's shadow covers 108..204 x 48..88: the link leaving A at x 148 stays
    // green right under A; beside it the shadow shows.
    for (int y : {80, 84, 87}) EXPECT_EQ(Raster::At(img, 148, y), kGreen) << y;
    EXPECT_EQ(Raster::At(img, 160, 84), 0xDDDDDDu);
    // The picture is still the bounds grown by 5: the shadow of B is cut.
    EXPECT_EQ(img.size(), QSize(106, 210));
}

// The screen paint: the page frame, and the grid under a pressed module or
// over a selection drag, ANDed with the page on the white scheme.
QImage Screen(TOBox& box) {
    QImage img(300, 280, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    QPainter p(&img);
    PaintChartOnPainter(p, box);
    return img;
}

// The pixels of a grid row inside module A (x 110..189) that are not the fill.
std::vector<QRgb> GridDotsInA(const QImage& img, int y, QRgb fill) {
    std::vector<QRgb> dots;
    for (int x = 110; x < 190; ++x)
        if ((img.pixel(x, y) & 0xFFFFFF) != fill) dots.push_back(img.pixel(x, y) & 0xFFFFFF);
    return dots;
}

TEST(Raster, ScreenGridAndPageFrame) {
    const QRgb seqFill = 0xFFFFE0;
    Raster r;
    QImage img = Screen(*r.box);
    const QRgb blue = QtColour(r.box->colours().BlueColour).rgb() & 0xFFFFFF;
    EXPECT_EQ(img.pixel(0, 150) & 0xFFFFFF, blue);  // the page's left edge at zoom 1
    EXPECT_EQ(img.pixel(150, 0) & 0xFFFFFF, blue);
    EXPECT_EQ(img.pixel(33, 150) & 0xFFFFFF, kWhite);  // no grid while nothing moves
    EXPECT_TRUE(GridDotsInA(img, 49, seqFill).empty());

    // Under a pressed module the grid lies below the modules.
    r.box->ModuleDragging = true;
    img = Screen(*r.box);
    int dots = 0;
    for (int y = 100; y < 180; ++y) dots += (img.pixel(33, y) & 0xFFFFFF) == 0xDFDFDF;
    EXPECT_GT(dots, 20);  // dotted, in the box colour XOR the grid colour
    EXPECT_LT(dots, 60);
    EXPECT_TRUE(GridDotsInA(img, 49, seqFill).empty());

    // Over a selection drag it crosses the modules, ANDed with their fill.
    r.box->ModuleDragging = false;
    r.box->Pbx.SelectionDrag = true;
    img = Screen(*r.box);
    std::vector<QRgb> in = GridDotsInA(img, 49, seqFill);
    EXPECT_GT(in.size(), 20u);
    for (QRgb c : in) EXPECT_EQ(c, seqFill & 0xDFDFDF);

    // On the black scheme the pen is copied, not ANDed.
    r.box->SetScheme(true);
    const QRgb blackFill = QtColour(r.box->colours().SequenceFill).rgb() & 0xFFFFFF;
    img = Screen(*r.box);
    in = GridDotsInA(img, 49, blackFill);
    EXPECT_GT(in.size(), 20u);
    for (QRgb c : in) EXPECT_EQ(c, 0x202020u);

    // None in monochrome drawing.
    r.box->SetScheme(false);
    r.box->Background |= kBackgroundMonochrome;
    EXPECT_TRUE(GridDotsInA(Screen(*r.box), 49, kWhite).empty());
}

TEST(Raster, TitleIsDrawnInTheModule) {
    Raster r;
    r.a->Title = "WWWW";
    QImage img = r.Picture();
    int dark = 0;
    for (int y = 45; y < 75; ++y)
        for (int x = 110; x < 186; ++x) dark += Raster::At(img, x, y) == kBlack;
    EXPECT_GT(dark, 20);
}

TEST(Raster, SameDrawingInEveryFormat) {
    // The image: modules and link points span 100..196 x 40..240, grown by 5.
    const QImage img = Raster().Picture();
    ASSERT_EQ(img.size(), QSize(106, 210));
    for (PictureFormat f : {PictureFormat::Svg, PictureFormat::Pdf}) {
        Raster r;
        VectorPicture picture(f);
        ImageCopyOptions o;
        o.frameMilliseconds = 0;
        ASSERT_TRUE(CopyAsImage(*r.box, picture, o));
        const QByteArray& bytes = picture.bytes();
        if (f == PictureFormat::Svg) {
            EXPECT_TRUE(bytes.contains("<svg"));
            EXPECT_TRUE(bytes.contains("viewBox=\"0 0 106 210\"")) << bytes.left(300).constData();
        } else {
            EXPECT_TRUE(bytes.startsWith("%PDF"));
        }
    }
}

TEST(Raster, PngFilesKeepEveryPixelWithAPalette) {
    Raster r;
    r.box->Background |= kBackgroundShadows;
    r.a->DrawColour = r.box->colours().SelectionColour;
    const QImage drawn = r.Picture();
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.png");
    std::string error;
    ASSERT_TRUE(WriteChartPicture(*r.box, path.toStdString(), false, &error)) << error;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray png = f.readAll();
    EXPECT_EQ(png.at(25), 3) << "IHDR colour type: palette";
    const QImage back = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, drawn);

    // More than 256 colours: the image stays as it is.
    QImage many(300, 1, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x) many.setPixel(x, 0, qRgb(x % 256, x / 256, 7));
    EXPECT_EQ(WithExactPalette(many).format(), QImage::Format_RGB32);
    for (int x = 256; x < 300; ++x) many.setPixel(x, 0, many.pixel(x - 256, 0));  // now 256 colours
    const QImage indexed = WithExactPalette(many);
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.convertToFormat(QImage::Format_RGB32), many);
}

// The drawing commands of a PDF's first content stream.
QByteArray PdfContent(const QByteArray& pdf) {
    const qsizetype start = pdf.indexOf("stream\n") + 7;
    const qsizetype end = pdf.indexOf("endstream", start);
    if (start < 7 || end < 0) return {};
    // qUncompress wants the size first; it grows its buffer when that is short.
    return qUncompress(QByteArray("\0\0\4\0", 4) + pdf.mid(start, end - start));
}

TEST(Raster, PdfBackgroundCoversTheWholePage) {
    // 106 x 210 pixels are 79.5 x 157.5 points; the page is whole points.
    Raster r;
    r.box->SetScheme(true);
    VectorPicture picture(PictureFormat::Pdf);
    ImageCopyOptions o;
    o.frameMilliseconds = 0;
    ASSERT_TRUE(CopyAsImage(*r.box, picture, o));
    const QByteArray pdf = picture.bytes();
    ASSERT_TRUE(pdf.contains("/MediaBox [0 0 80.000000 158.000000]")) << pdf.left(600).constData();
    const QByteArray content = PdfContent(pdf);
    ASSERT_FALSE(content.isEmpty());
    // In pixels (the stream scales by 0.75): the black fill reaches past the page.
    EXPECT_TRUE(content.contains("0 0 0 scn\n/GSa gs\n0 0 107 211 re\nf")) << content.left(300).constData();
}

TEST(Raster, FontsMapToTheMetricCompatibleFaces) {
    EXPECT_EQ(FontFamilyFor("Arial"), "Liberation Sans");
    EXPECT_EQ(FontFamilyFor("Courier New"), "Liberation Mono");
    // Pixel sizes at 96 dots per inch: 8 points are 11 pixels.
    Font f;
    EXPECT_EQ(QtFontFor(f).pixelSize(), 11);
    TextSize one = QtMeasureText("Begin", 8);
    TextSize two = QtMeasureText("BeginBegin", 8);
    EXPECT_GT(one.cx, 10);
    EXPECT_EQ(two.cx, 2 * one.cx);
    EXPECT_EQ(QtMeasureText("", 8).cy, one.cy);
}

}  // namespace
}  // namespace qm::test
