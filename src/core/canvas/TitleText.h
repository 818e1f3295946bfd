#pragma once
// Placing a module's title and the lines of comments and annotations.
#include <string>
#include <vector>

#include "chart/Geometry.h"

namespace qm {

class Canvas;

// A title line that does not fit the module (width < line width + 4) becomes
// its first 16 characters and ".."; one attempt only. size gets the drawn size.
std::string FitTitleLine(Canvas& c, const std::string& line, int moduleWidth, TextSize* size);

struct TitleLines {
    std::string first;
    std::string second;
    bool two = false;
};
// Line 1 runs to the first CR; line 2 from the character after the LF up to
// the next CR.
TitleLines SplitTitle(const std::string& title);

// The lines of a text split at CR LF, lone CR or lone LF.
std::vector<std::string> TextLines(const std::string& text);

}  // namespace qm
