#pragma once
// Erasing modules, with or without bridging the gap they leave.
namespace qm {

class TOBox;
class TFigure;

// With a module given: erases it and, when it had an upstream and a downstream
// module, traces a link across the gap. No snapshot.
// Without one, on the current module: a sequence between one upstream and one
// downstream module asks whether to keep a link (a macro member keeps one
// without asking); snapshot, then erase. Returns true when a module was erased.
bool EraseModule(TOBox& box, TFigure* given);

// "E&rase module" of the module menu: a decision placed with a macro-structure
// cannot go alone, and the user is asked whether the whole macro goes.
bool EraseModuleCommand(TOBox& box);

// Erases every member of a group, each bridged; snapshot first.
void EraseWholeMacro(TOBox& box, char group);

}  // namespace qm
