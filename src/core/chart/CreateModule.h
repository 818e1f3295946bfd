#pragma once
// Creating and destroying modules.
#include <cstdint>

namespace qm {

class TOBox;
class TFigure;

// Creates a module of a type and records it as the module being placed.
// Comments ask for their text; annotations take their text from the current
// module. Returns none when cancelled, refused, or when the chart is full.
TFigure* CreateModule(TOBox& box, std::uint8_t typ, int cursorCode);

// Destroys a module by the rules of the chart: an annotation attached to it
// goes first, arrows entering it are removed (a macro member's arrow into a
// non-member stays, without target, and DanglingMacroLink is set), and it
// leaves the upstream lists of the modules it entered.
void DestroyModule(TOBox& box, TFigure* m);

// Destroys every module, or every selected one.
void DeleteModules(TOBox& box, bool selectedOnly);

}  // namespace qm
