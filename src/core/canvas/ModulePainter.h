#pragma once
// How one module draws itself: shadow, outline, hover marks, the decision
// circle, comment and annotation texts, and the title.
#include "chart/Colours.h"

namespace qm {

class Canvas;
class TOBox;
class TFigure;

constexpr Colour kAutoLinkColour = 0x0070E0;   // orange (224, 112, 0)
constexpr Colour kAnnotationColour = 0xFF0000; // blue

// Outline width: 3 below zoom 2, else 2 when bold or in the highlighted macro group, else 1.
int ModulePenWidth(const TOBox& box, const TFigure& m);

// The background of monochrome drawing, a selected module's own colour, or its type's fill.
Colour ModuleFill(const TOBox& box, const TFigure& m);

// Shadows are left out while scrolling, pressing or dragging, and in direct edit.
bool ShadowsWanted(const TOBox& box);

// The shadow of m on the drawing surface (page coordinates), when shadows are wanted.
void PaintModuleShadow(const TOBox& box, const TFigure& m, Canvas& c);

// m at its page position, without its shadow. target: drawing onto a picture or
// a page (no hover marks, outlines in the foreground colour, titles whatever
// the print scale).
void PaintModule(const TOBox& box, const TFigure& m, Canvas& c, bool target);

}  // namespace qm
