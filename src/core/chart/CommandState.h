#pragma once
// Which edit commands and popup menu items are enabled for a chart's state.
// Pure rules: the shell only copies them onto its menus.
#include <string>
#include <vector>

namespace qm {

class TOBox;
class TFigure;

// The Edit menu, also applied when the page menu opens. box: the current chart, or none.
struct EditMenuState {
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool copyImage = false;
};
EditMenuState EditMenuEnabling(const TOBox* box);

// The module menu of a module m.
struct ModuleMenuState {
    bool permute = false;
    bool circleAndArrows = false;
    bool circleOnly = false;
    bool arrowsOnly = false;
    bool annotate = false;
    std::vector<TFigure*> swapTargets;  // every other module of m's type, in module order
};
ModuleMenuState ModuleMenuEnabling(const TOBox& box, const TFigure& m);

// A swap item's caption: the title with each CR LF made one space.
std::string SwapCaption(const TFigure& m);

// The link menu, by the cursor the drawing surface shows.
struct LinkMenuState {
    bool insert = false;
    bool properties = false;
};
LinkMenuState LinkMenuEnabling(int surfaceCursor);

// The output a "To &Bottom" (0) / "&Left or Right" (1) item means on m: a
// decision with permuted outputs exchanges them.
int OutputOfTag(const TFigure& m, int tag);

}  // namespace qm
