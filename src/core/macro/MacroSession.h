#pragma once
// What the macro window does, without the window: the structure list, the
// preview chart, the subroutine name, the code and the placing. The window
// shows this state and forwards its controls here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "macro/PlaceStructure.h"

namespace qm {

class Program;
class TFigure;
class TOBox;

class MacroSession {
public:
    // folder: the library, RootFolder + "Macros/".
    MacroSession(Program& program, std::string folder);
    ~MacroSession();
    MacroSession(const MacroSession&) = delete;
    MacroSession& operator=(const MacroSession&) = delete;

    // Opening for one placing into the user's chart (an undo snapshot first);
    // the preview becomes the program's current chart and the selected entry
    // is loaded into it.
    void Open(TOBox& user, MacroInsertion at);
    // The name field changed: the list switches between the ".mac" and the
    // ".msp" files, keeping the selected index when it can, and reloads.
    void SetSubroutineName(const std::string& name);
    // A click or an arrow key on the list.
    void Select(int index);
    // Loads the selected entry into the preview and translates it.
    void MacListClick();
    // Translates the preview again (a module of it was edited) and refreshes the pane.
    void Retranslate();
    // The zoom button: 2 <-> 3.
    void ToggleZoom();
    // The placing button; true when placed (the window then closes).
    bool Place();
    // Closing without placing hands the user's chart back, at zoom 2.
    void Close();

    // Whether the window is on screen: the code pane is refreshed only then.
    bool OnScreen = false;

    const std::vector<std::string>& Names() const { return names_; }
    int Selected() const { return selected_; }
    const std::string& SubroutineName() const { return name_; }
    bool SubroutineMode() const { return !name_.empty(); }
    bool PlaceEnabled() const { return placeEnabled_; }
    const MacroInsertion& Insertion() const { return at_; }
    TOBox* Preview() const { return preview_.get(); }
    TOBox* SavedChart() const { return saved_; }
    const std::string& CodeText() const { return codeText_; }
    const std::string& PaneText() const { return paneText_; }
    // Preview modules that answer a click (those with source text).
    bool AnswersClick(const TFigure& m) const;

    // For the window: a preview was made (show it) or is about to go (let go of it),
    // and the code pane's text changed.
    std::function<void()> onPreviewCreated;
    std::function<void()> beforePreviewDestroyed;
    std::function<void()> onPaneText;

private:
    void fillList();
    void destroyPreview();
    void translate(bool loaded);

    Program& program_;
    std::string folder_;
    std::vector<std::string> names_;
    int selected_ = -1;
    std::string name_;
    bool placeEnabled_ = false;
    MacroInsertion at_;
    TOBox* saved_ = nullptr;
    std::unique_ptr<TOBox> preview_;
    std::string codeText_;
    std::string paneText_;
    std::vector<TFigure*> clickRemoved_;
};

}  // namespace qm
