#pragma once
// The program's module clipboard: a selection stream shared by every open chart.
// The system clipboard is not used for modules.
#include <string>

namespace qm {

class TOBox;

class ChartClipboard {
public:
    const std::string& Stream() const { return stream_; }
    bool ClipboardFilled() const { return filled_; }
    void Fill(std::string stream) {
        stream_ = std::move(stream);
        filled_ = true;
    }

private:
    std::string stream_;
    bool filled_ = false;
};

// Copies the selected modules; refuses an empty selection and, when asked,
// one holding macro members, each with its message.
bool Copy(TOBox& box, bool refuseMembers);

// Copies (refusing members) and deletes the selection; the command pushes first.
bool Cut(TOBox& box);

// The "Cut" command: snapshot, then cut.
bool CutCommand(TOBox& box);

// Adds the clipboard's modules, selected, and moves them by (dx, dy), or by the
// default move (to the right edge of the view, at the top) when dx is 0.
bool Paste(TOBox& box, int dx, int dy);

}  // namespace qm
