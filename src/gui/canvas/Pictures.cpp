/*
 * Provides two PicturePort sinks for CopyAsImage: ImagePicture paints into a QImage and hands it
 * to a callback, and VectorPicture paints an SVG or PDF into an in-memory byte array. Both follow
 * one sequence. beginPicture builds the device, a QPainter on it and a QPainterCanvas around that
 * painter; endPicture tears them down in reverse order, so the canvas restores the painter before
 * the painter ends. WriteChartPicture picks a sink from the file extension, gives PNG images a
 * palette through WithExactPalette, and writes the bytes to the file atomically.
 */
#include "canvas/Pictures.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

#include "chart/OBox.h"
#include "support/Files.h"

namespace qm {

bool PictureFormatOf(const std::string& path, PictureFormat* format) {
    std::string ext = LowerExtension(path);
    // On an unknown extension *format is left untouched.
    if (ext == ".png") *format = PictureFormat::Png;
    else if (ext == ".svg") *format = PictureFormat::Svg;
    else if (ext == ".pdf") *format = PictureFormat::Pdf;
    else return false;
    return true;
}

ImagePicture::ImagePicture(std::function<bool(const QImage&)> onImage) : onImage_(std::move(onImage)) {}

ImagePicture::~ImagePicture() {
    // The canvas restores the painter in its destructor, so it must be destroyed first.
    canvas_.reset();
    painter_.reset();
}

Canvas* ImagePicture::beginPicture(int width, int height, Colour background) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    // A size Qt cannot allocate, such as zero, gives a null image and no canvas.
    if (image_.isNull()) return nullptr;
    image_.fill(QtColour(background));
    painter_ = std::make_unique<QPainter>(&image_);
    canvas_ = std::make_unique<QPainterCanvas>(*painter_);
    return canvas_.get();
}

bool ImagePicture::endPicture() {
    // The painter is ended before the callback, so every stroke is in image_ when it runs.
    canvas_.reset();
    if (painter_) painter_->end();
    painter_.reset();
    return onImage_ ? onImage_(image_) : true;
}

VectorPicture::VectorPicture(PictureFormat format) : format_(format) {}

VectorPicture::~VectorPicture() {
    canvas_.reset();
    painter_.reset();
    device_.reset();
    buffer_.reset();
}

Canvas* VectorPicture::beginPicture(int width, int height, Colour background) {
    buffer_ = std::make_unique<QBuffer>(&bytes_);
    buffer_->open(QIODevice::WriteOnly);
    if (format_ == PictureFormat::Svg) {
        auto svg = std::make_unique<QSvgGenerator>();
        svg->setOutputDevice(buffer_.get());
        svg->setSize(QSize(width, height));
        svg->setViewBox(QRect(0, 0, width, height));
        svg->setResolution(96);
        svg->setTitle(QStringLiteral("Flowchart"));
        device_ = std::move(svg);
    } else {
        auto pdf = std::make_unique<QPdfWriter>(buffer_.get());
        pdf->setResolution(96);
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        // PDF pages are measured in points at 72 per inch and the drawing at 96. An 800 x 600
        // picture makes a 600 x 450 point page, and resolution 96 keeps painter units as pixels.
        pdf->setPageSize(QPageSize(QSizeF(width * 72.0 / 96.0, height * 72.0 / 96.0), QPageSize::Point,
                                   QString(), QPageSize::ExactMatch));
        pdf->setTitle(QStringLiteral("Flowchart"));
        device_ = std::move(pdf);
    }
    painter_ = std::make_unique<QPainter>();
    // If the painter cannot begin, no canvas is made and nullptr tells the caller to stop.
    if (!painter_->begin(device_.get())) return nullptr;
    // A PDF page is a whole number of points, up to half a point larger than
    // the picture: the background covers it to its edges.
    const int extra = format_ == PictureFormat::Pdf ? 1 : 0;
    painter_->fillRect(QRect(0, 0, width + extra, height + extra), QtColour(background));
    canvas_ = std::make_unique<QPainterCanvas>(*painter_);
    return canvas_.get();
}

bool VectorPicture::endPicture() {
    canvas_.reset();
    // Ending the painter finishes the document in the buffer; an empty buffer also counts as
    // failure.
    const bool ok = painter_ && painter_->end();
    painter_.reset();
    device_.reset();
    buffer_->close();
    return ok && !bytes_.isEmpty();
}

QImage WithExactPalette(const QImage& image) {
    // Converting first makes every pixel one 32-bit QRgb, whatever the source format.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage out(rgb.size(), QImage::Format_Indexed8);
    if (out.isNull()) return image;
    QList<QRgb> table;
    QRgb last = 0;
    uchar lastIndex = 0;
    bool any = false;
    // Runs of one colour are the common case: only a change looks the table up.
    const int width = rgb.width(), height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* to = out.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb c = in[x];
            // The any flag forces a look-up for the first pixel, whatever last holds. For example,
            // with white, white, black: white is added as 0, the second white reuses 0 without a
            // look-up, and black is added as 1.
            if (!any || c != last) {
                const qsizetype i = table.indexOf(c);
                if (i >= 0) {
                    lastIndex = static_cast<uchar>(i);
                } else {
                    // A 257th colour abandons the palette and returns the image unchanged.
                    if (table.size() == 256) return image;
                    table.append(c);
                    lastIndex = static_cast<uchar>(table.size() - 1);
                }
                last = c;
                any = true;
            }
            to[x] = lastIndex;
        }
    }
    out.setColorTable(table);
    return out;
}

namespace {
constexpr int kPngQuality = 80;
}  // namespace

bool WriteChartPicture(TOBox& box, const std::string& path, bool blackAndWhite, std::string* error) {
    PictureFormat format;
    if (!PictureFormatOf(path, &format)) {
        if (error) *error = "the picture must be .png, .svg or .pdf";
        return false;
    }
    ImageCopyOptions options;
    options.blackAndWhite = blackAndWhite;
    // frameMilliseconds is set to 0 here, while the clipboard copy keeps the default.
    options.frameMilliseconds = 0;
    QByteArray bytes;
    if (format == PictureFormat::Png) {
        ImagePicture picture([&bytes](const QImage& image) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // Qt turns quality 80 into zlib's level 1: a few per cent larger
            // than the default level, several times faster, the same pixels.
            return WithExactPalette(image).save(&buffer, "PNG", kPngQuality);
        });
        if (!CopyAsImage(box, picture, options)) {
            if (error) *error = "cannot draw the picture";
            return false;
        }
    } else {
        VectorPicture picture(format);
        if (!CopyAsImage(box, picture, options)) {
            if (error) *error = "cannot draw the picture";
            return false;
        }
        bytes = picture.bytes();
    }
    std::string why;
    // Every format ends in this one write, so a failed drawing never reaches the file.
    if (!WriteFileAtomically(path, bytes.toStdString(), &why)) {
        if (error) *error = "cannot write: " + why;
        return false;
    }
    return true;
}

}  // namespace qm
