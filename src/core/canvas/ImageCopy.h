#pragma once
// Copy as image: the chart, or its selection, drawn onto a picture that goes
// to the clipboard (or wherever the picture port sends it).
#include <vector>

#include "canvas/LinkPainter.h"
#include "chart/Geometry.h"

namespace qm {

class Canvas;
class TOBox;

// Where a picture is drawn and what becomes of it.
class PicturePort {
public:
    virtual ~PicturePort() = default;
    // A surface of width by height pixels covered with the background colour,
    // or none when it cannot be made.
    virtual Canvas* beginPicture(int width, int height, Colour background) = 0;
    // Hands the finished picture on; false when that failed.
    virtual bool endPicture() = 0;
};

struct ImageCopyOptions {
    bool blackAndWhite = false;
    int frameMilliseconds = 1000;  // how long the red frame shows the copied area
};

// The rectangle a copy takes: the selected modules grown by 5 when a module is
// selected, else every module and link point grown by 5. Shadows do not widen
// it: where they reach past the margin they are cut.
Rect ImageCopyRect(const TOBox& box);

// Copy as image. The picture is the copy rectangle; the chart itself does not
// move: the picture's surface is shifted instead. With a selection, only the
// selected modules and their own links are drawn. Links that stopped on an
// impossible coordinate are reported (and erased) after the picture is made.
bool CopyAsImage(TOBox& box, PicturePort& port, const ImageCopyOptions& options);

}  // namespace qm
