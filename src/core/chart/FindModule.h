#pragma once
// Finding a module by its title: capture it under the mouse, or erase it.
#include <string>
#include <vector>

namespace qm {

class TOBox;
class TFigure;

// Titles of every module but comments and annotations, line breaks made spaces.
std::vector<std::string> TitleList(const TOBox& box);

// The first module whose trimmed one-line title equals the trimmed text.
// Found: erased (bridged) or moved to MousePoint with a message; not found: a warning.
bool FindModule(TOBox& box, const std::string& text, bool erase);

// "C&apture module" / "&Erase module" of the edit menu: offers the title list,
// then finds the chosen module.
bool CaptureModuleCommand(TOBox& box, bool erase);

}  // namespace qm
