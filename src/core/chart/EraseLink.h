#pragma once
// Erasing links.
namespace qm {

class TOBox;
class TFigure;

// Output i of a: a leaves its downstream module's upstream list; a linked
// output also forgets its downstream module and loses its link.
void EraseLink(TOBox& box, TFigure& a, int output);

// "&Erase link" on the selected link (LinkOwner, LinkIndex): snapshot, erase,
// and the link is no longer selected.
bool EraseSelectedLink(TOBox& box);

// "E&rase link" of the module menu on the current module: tag 0 "To &Bottom",
// 1 "&Left or Right"; a decision with permuted outputs exchanges them.
bool EraseModuleLink(TOBox& box, int tag);

// "Remove all arrows ?": on yes, snapshot and every link goes; downstream
// connections and upstream lists stay.
bool EraseAllLinks(TOBox& box);

// True when a macro member keeps an arrow without target.
bool HasDanglingMacroLink(const TOBox& box);

}  // namespace qm
