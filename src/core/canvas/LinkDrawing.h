#pragma once
// Drawing a link with the mouse: from a free output, through bends clicked on
// the page, to a module.
namespace qm {

class TOBox;

// Erases the link being drawn and stops drawing; the source module's pen goes
// back to the foreground colour. Nothing happens when no link is being drawn.
void CancelLinkDrawing(TOBox& box);

}  // namespace qm
