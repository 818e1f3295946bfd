#include "canvas/LinkDrawing.h"

#include "chart/EraseLink.h"
#include "chart/OBox.h"

namespace qm {

void CancelLinkDrawing(TOBox& box) {
    TFigure* s = box.LinkSource;
    box.LinkSource = nullptr;
    if (!s || !box.Owns(s)) return;
    EraseLink(box, *s, box.LinkSourceOutput);
    s->PenColour = box.colours().ForegroundColour;
    box.Repaint();
}

}  // namespace qm
