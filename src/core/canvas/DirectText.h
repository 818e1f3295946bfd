#pragma once
// Direct text mode: a small editor floats over the module under the pointer
// and edits its title (a comment's or an annotation's text) in place. The
// editor is the shell's; it is reached through the DirectEditor port, in page
// coordinates.
#include <string>

#include "chart/Colours.h"

namespace qm {

class TOBox;
class TFigure;

struct EditorBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class DirectEditor {
public:
    virtual ~DirectEditor() = default;
    // Windows-1252 text with CR LF line breaks.
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual EditorBox box() const = 0;
    virtual void place(const EditorBox& b) = 0;
    virtual void setColour(Colour c) = 0;
    virtual bool shown() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

// What the editor shows over module m: its text, size and colour (the place
// is then the centring below).
struct DirectFill {
    std::string text;
    int width = 0;
    int height = 0;
    Colour colour = 0;
};
DirectFill DirectFillFor(const TFigure& m);
// Titles and comments alike are edited; the other fields are not.
bool EditsText(const TFigure& m);

// The editor centred on m, its left and top never below 3.
EditorBox CentreEditor(EditorBox editor, const TFigure& m);
// "&Enlarge": half as wide again, half as high again unless over a decision.
EditorBox EnlargeEditor(EditorBox editor, bool onDecision);

// The text an editor's text gives module m: a title keeps the first two lines
// (joined by CR LF, no empty second line), a comment or annotation all of it.
std::string WrittenBack(const TFigure& m, const std::string& editorText);

class DirectText {
public:
    DirectText(TOBox& box, DirectEditor& editor);

    // The switch. Only at zoom 2: elsewhere refused (with warn a warning) and
    // false. On hides the editor and forgets the current module; off writes
    // back what the editor holds. Returns the state asked for.
    bool Switch(bool on, bool warn);
    bool on() const;

    // The pointer over a module (true when the move is taken), or on the page.
    bool overModule(TFigure& m);
    void overPage();

    // The module being edited, when it is still in the chart.
    TFigure* editing() const;

    void Enlarge();
    void Wheel(int delta);
    void Centre();

    // Writes back and hides the editor; the mode stays as it is.
    void Close();

    // The editor's text changed: the module takes it at once, so a save,
    // print or close in the middle of typing keeps it. One undo snapshot per
    // module edited.
    void Edited();

private:
    void writeBack();

    TOBox& box_;
    DirectEditor& editor_;
    TFigure* editing_ = nullptr;
    bool snapshotTaken_ = false;  // the module being edited already has its snapshot
};

}  // namespace qm
