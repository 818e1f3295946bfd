#pragma once
// The mouse on a chart: decides whether an event belongs to a module or to the
// page and hands it to the tool that owns it (placing, dragging modules, the
// rubber band, the hot zones). The view forwards plain events here.
#include <functional>

#include "canvas/MouseInput.h"

namespace qm {

class DirectText;
class TOBox;
class TFigure;

class CanvasInteraction {
public:
    explicit CanvasInteraction(TOBox& box);

    void press(const MouseInput& e);
    void move(const MouseInput& e);
    void release(const MouseInput& e);
    void doubleClick(const MouseInput& e);

    // The wheel over a module's linked output (an arrow cursor): its arrow
    // head moves one point along the link, further for a step towards the user
    // (negative delta), back for one away. True when the head moved; otherwise
    // the wheel is the shell's.
    bool wheelOnArrow(int delta);

    // The topmost shown module under a page point (the last created), or none.
    TFigure* moduleAt(Point page) const;

    // The cursor the pointer shows now (Cursors.h).
    int cursor() const { return cursor_; }

    // The position the coordinate display shows for a page point.
    static Point DisplayedCoordinates(const TOBox& box, Point page);

    // Installed by the shell: what a double click on a module does (by default
    // the program's module editing), and the coordinate display on every page move.
    std::function<void(TFigure&)> onModuleDoubleClick;
    std::function<void(Point)> onCoordinates;
    // The scroll position changed (the middle button goes back to the origin).
    std::function<void()> onScrollReset;

    // Direct text mode takes the moves over modules while it is on (none: no mode).
    void setDirectText(DirectText* direct) { direct_ = direct; }

private:
    enum class Action { None, PagePress, ModulePress };

    void pressPage(const MouseInput& e);
    void pressModule(TFigure& m, const MouseInput& e);
    void moveOverModule(TFigure& m, const MouseInput& e);
    void movePage(const MouseInput& e);
    int TargetCursor(Point page);
    void setHover(TFigure* m);
    void setCursor(int c);
    bool alive(const TFigure* m) const;

    TOBox& box_;
    Action action_ = Action::None;
    TFigure* pressed_ = nullptr;  // the module that took the left button
    TFigure* hover_ = nullptr;    // the module the pointer is in
    int cursor_ = 0;
    bool segmentDrag_ = false;  // the page press began on a link segment
    bool linkPressed_ = false;  // the left button went down on an output and started a link
    DirectText* direct_ = nullptr;
};

}  // namespace qm
