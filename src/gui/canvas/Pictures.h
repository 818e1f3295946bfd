#pragma once
// Picture ports: a chart drawn into a QImage (for the clipboard and PNG files),
// an SVG or a PDF, through the same QPainterCanvas.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <string>

#include "canvas/ImageCopy.h"
#include "canvas/QPainterCanvas.h"

class QBuffer;
class QPaintDevice;

namespace qm {

enum class PictureFormat { Png, Svg, Pdf };

// The format named by a file's extension (.png, .svg, .pdf, any case), or none.
bool PictureFormatOf(const std::string& path, PictureFormat* format);

// Draws into a QImage; endPicture hands the image to onImage.
class ImagePicture : public PicturePort {
public:
    explicit ImagePicture(std::function<bool(const QImage&)> onImage);
    ~ImagePicture() override;
    Canvas* beginPicture(int width, int height, Colour background) override;
    bool endPicture() override;
    const QImage& image() const { return image_; }

private:
    std::function<bool(const QImage&)> onImage_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QPainterCanvas> canvas_;
};

// Draws into an SVG or a PDF held in memory; endPicture keeps the bytes.
class VectorPicture : public PicturePort {
public:
    explicit VectorPicture(PictureFormat format);
    ~VectorPicture() override;
    Canvas* beginPicture(int width, int height, Colour background) override;
    bool endPicture() override;
    const QByteArray& bytes() const { return bytes_; }

private:
    PictureFormat format_;
    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPaintDevice> device_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QPainterCanvas> canvas_;
};

// The same pixels with a palette when the image has at most 256 colours (a
// chart drawn without smoothing has a dozen): a third of the data to compress,
// so PNG files come out smaller and twice as fast. Otherwise the image itself.
QImage WithExactPalette(const QImage& image);

// The picture "Copy as image" makes, written to a PNG, SVG or PDF file named
// by its extension. Nothing is left at path on failure; *error says why.
bool WriteChartPicture(TOBox& box, const std::string& path, bool blackAndWhite, std::string* error);

}  // namespace qm
