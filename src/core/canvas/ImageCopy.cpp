#include "canvas/ImageCopy.h"

#include <algorithm>

#include "canvas/Canvas.h"
#include "canvas/ChartPainter.h"
#include "chart/OBox.h"

namespace qm {

namespace {

// Sets a value for the time of a scope, even when it throws.
template <typename T>
class Restore {
public:
    Restore(T& ref, T value) : ref_(ref), old_(ref) { ref = value; }
    ~Restore() { ref_ = old_; }

private:
    T& ref_;
    T old_;
};

}  // namespace

Rect ImageCopyRect(const TOBox& box) {
    // A fixed margin, shadows or not: a copied selection is its modules and 5
    // pixels around them, so the shadow's outer edge may be cut.
    return box.CountSelected(false) ? box.Bounds(0) : box.Bounds(3);
}

bool CopyAsImage(TOBox& box, PicturePort& port, const ImageCopyOptions& options) {
    const bool selection = box.CountSelected(false) != 0;
    std::vector<LinkFault> faults;
    bool ok = false;
    {
        const std::uint16_t mono = options.blackAndWhite
                                       ? static_cast<std::uint16_t>(box.Background | kBackgroundMonochrome)
                                       : box.Background;
        Restore<std::uint16_t> background(box.Background, mono);
        if (options.blackAndWhite) box.Repaint();
        Restore<int> horz(box.HorzPos, 0);
        Restore<int> vert(box.VertPos, 0);

        const Rect r = ImageCopyRect(box);
        if (options.frameMilliseconds > 0) {
            Restore<bool> frame(box.Pbx.CopyFrameShown, true);
            box.Pbx.CopyFrame = r;
            box.Repaint();
            box.dialogs().wait(static_cast<std::uint16_t>(options.frameMilliseconds), false);
        }
        const int width = std::max(1, r.width());
        const int height = std::max(1, r.height());
        if (Canvas* c = port.beginPicture(width, height, box.colours().BackgroundColour)) {
            c->origin = {-r.left, -r.top};
            faults = RenderChartOnTarget(box, *c, selection);
            ok = port.endPicture();
        }
    }
    box.Repaint();
    for (const LinkFault& f : faults) ReportLinkFault(box, f);
    return ok;
}

}  // namespace qm
