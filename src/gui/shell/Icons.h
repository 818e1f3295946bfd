#pragma once
// Toolbar and menu pictures, drawn in code so the program needs no image files.
#include <QIcon>

namespace qm {

enum class IconId {
    NewChart, Open, Save, Print, Cut, Copy, Paste, Help, Recent,
    BlackWhite, Shadow, Bold, AutoLink, DirectEdit,
    Start, Sequence, Decision, Terminator, Macro, Comment,
    Prepare, Input, Output, LoopBegin, LoopEnd, Call, Manual,
};

QIcon MakeIcon(IconId id);

}  // namespace qm
