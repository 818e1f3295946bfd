#pragma once
namespace qm {

class TOBox;
class TFigure;

// Makes m, a sequence just inserted into a structure, a member of group g:
// its membership code, hint, title and text, and a placeholder for it next to
// its neighbour's in the code the group's head holds.
void JoinGroup(TOBox& box, char group, TFigure& m);

}  // namespace qm
