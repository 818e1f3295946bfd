#pragma once
// "Copy as image" for the shell: the chart's picture onto the system clipboard.
namespace qm {

class TOBox;

// Runs the copy (red frame, wait, picture) and puts the image on the clipboard.
bool CopyChartToClipboard(TOBox& box, bool blackAndWhite);

}  // namespace qm
