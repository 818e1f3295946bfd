#pragma once
// Drawing a link with the mouse: from a free output, through bends clicked on
// the page, to a module or onto another link.
#include "chart/Geometry.h"

namespace qm {

class TOBox;
class TFigure;

// Starts the link of the armed output of s (undo snapshot first): s's pen goes
// red and a bottom link gets its start point at once; a side link waits for
// its first bend.
void StartLink(TOBox& box, TFigure& s);

// The mouse moved over the page while a link is drawn: the rubber band's
// corner follows it (a side link without bend stays level with its start).
void FollowLink(TOBox& box, Point mouse);

// A click on the page while a link is drawn: a vertical then a horizontal
// segment up to the mouse.
void AddBend(TOBox& box);

// A click on m while a link is drawn: refused with a warning (and the link
// cancelled) on a start module, on a macro member other than its group's
// head, or when a bottom link has no point yet; otherwise the link enters m,
// its last segment dropping straight from the last bend.
bool EndLinkOnModule(TOBox& box, TFigure& m);

// A click on the page where another link passes: the link being drawn joins
// it and shares its way into its target. Cancelled when no link is hit there,
// the hit link has no target, or joining would enter a macro-structure.
bool EndLinkOnLink(TOBox& box);

// Erases the link being drawn and stops drawing; the source module's pen goes
// back to the foreground colour. Nothing happens when no link is being drawn.
void CancelLinkDrawing(TOBox& box);

}  // namespace qm
