#pragma once
// What a double click on a module does: the properties dialog for the four
// flowchart shapes, the text entry for comments and annotations.
#include <cstdint>
#include <functional>

namespace qm {

class TFigure;

// The kind letter the properties dialog opens with: 'd' start, 's' sequence,
// 't' decision, 'f' end; 0 for the other types.
char ModuleKindLetter(std::uint8_t typ);

// Opens the properties dialog of a module with its kind letter.
using OpenModuleProperties = std::function<void(TFigure& m, char kind)>;

// Edits m. A comment or annotation pushes a snapshot before its text is
// edited (also when the edit is then cancelled) and is sized from its text.
void EditModule(TFigure& m, const OpenModuleProperties& openProperties);

}  // namespace qm
