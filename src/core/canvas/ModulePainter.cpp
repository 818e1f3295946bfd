/*
 * Paints one module onto a Canvas. PaintModuleShadow draws the offset shadow. PaintModule sets the
 * pen and brush from the box's state, then draws the outline through DrawModuleShape, the hover
 * marks, a decision's circle and the title. Comments and annotations take their own path: they
 * draw only their text lines (and, for an annotation, its bracket and dotted connector) and return
 * before any outline. An OwnSurface guard clips screen drawing to the module's bounds for the
 * whole call and puts the previous clip back on every return. Sizes follow the zoom by shifting
 * base values right by box.Zoom.
 */
#include "canvas/ModulePainter.h"

#include <optional>

#include "canvas/Canvas.h"
#include "canvas/ModuleShapes.h"
#include "canvas/TitleText.h"
#include "chart/OBox.h"

namespace qm {

namespace {

// True when the monochrome bit is set in the background flags. Fills then fall back to the
// background colour, and the auto-link pen colour is not used.
bool Monochrome(const TOBox& box) { return box.Background & kBackgroundMonochrome; }

// On screen a module draws on its own surface: nothing of it shows outside its
// box (a thick outline, a decision's tips at zoom ½). Onto a target it is not cut.
class OwnSurface {
public:
    // Saves the canvas clip, which may be empty, and replaces it with m's bounds only when not
    // drawing to a target. The destructor restores the saved clip, so an early return from
    // PaintModule cannot leave it set.
    OwnSurface(Canvas& c, const TFigure& m, bool target) : c_(c), was_(c.clip) {
        if (!target) c.clip = m.Bounds();
    }
    ~OwnSurface() { c_.clip = was_; }

private:
    Canvas& c_;
    std::optional<Rect> was_;
};

// Start and end share one fill. Comments and annotations take the page background, so their boxes
// look unfilled.
Colour TypeFill(const SchemeColours& s, std::uint8_t typ) {
    switch (typ) {
        case TypStart:
        case TypEnd: return s.BeginEndFill;
        case TypSequence: return s.SequenceFill;
        case TypDecision: return s.DecisionFill;
        case TypComment:
        case TypAnnotation: return s.BackgroundColour;
        default: return s.SpareFill;  // a type this program does not know
    }
}

// Inner height of the outline.
int ShapeHeight(const TOBox& box, const TFigure& m) {
    return m.Typ == TypDecision ? box.DecisionH() : box.ModuleH();
}

// Draws the marks of the zones ZoneAt finds. While a link is being drawn, it marks the top where
// the link may end: an entry box, or a bar on a decision. Otherwise it marks a free bottom output.
// With z = 1, s40 is 20, so the entry box is 40 wide and 20 tall, centred on the top edge.
void DrawMarks(const TOBox& box, const TFigure& m, Canvas& c, int x0, int y0, int w, int h) {
    const int z = box.Zoom;
    const bool drawingLink = box.LinkSource != nullptr;
    const int cx = w / 2;
    const int s40 = 40 >> z;
    auto entry = [&] { c.rectangle({x0 + cx - s40, y0, x0 + cx + s40, y0 + s40}); };
    auto exit = [&] { c.rectangle({x0 + cx - s40, y0 + h - s40, x0 + cx + s40, y0 + h}); };
    switch (m.Typ) {
        case TypSequence:
            if (box.PreviewChart) break;
            if (drawingLink)
                entry();
            else if (!m.Link[0])
                exit();
            break;
        case TypEnd:
            if (drawingLink) entry();
            break;
        case TypStart:
            if (!drawingLink && !m.Link[0]) exit();
            break;
        case TypDecision: {
            const int s48 = 48 >> z;
            if (drawingLink) {
                c.line({x0 + w / 2 - s48, y0 + s40}, {x0 + w / 2 + s48, y0 + s40});
                break;
            }
            // Without the permuted flag, a bar near the bottom marks a free output 0. With it, two
            // vertical ticks near both sides mark a free output 1.
            const bool permuted = m.Gauche & kGauchePermuted;
            if (!m.Link[0] && !permuted)
                c.line({x0 + w / 2 - s48, y0 + h - s40}, {x0 + w / 2 + s48, y0 + h - s40});
            if (!m.Link[1] && permuted) {
                const int s80 = 80 >> z;
                c.line({x0 + w - s80, y0 + h / 2 - s40}, {x0 + w - s80, y0 + h / 2 + s40});
                c.line({x0 + s80, y0 + h / 2 - s40}, {x0 + s80, y0 + h / 2 + s40});
            }
            break;
        }
        default: break;
    }
}

// The circle is 48 across at zoom 0. It sits at the bottom centre when permuted, otherwise at the
// left or right tip as kGaucheLeft says; the permuted flag wins over the left flag.
void DrawDecisionCircle(const TFigure& m, Canvas& c, int x0, int y0, int w, int h, int z) {
    const int d = 48 >> z;
    const int r = 24 >> z;
    if (m.Gauche & kGauchePermuted)
        c.ellipse({x0 + w / 2 - r, y0 + h - d, x0 + w / 2 + r, y0 + h});
    else if (m.Gauche & kGaucheLeft)
        c.ellipse({x0, y0 + h / 2 - r, x0 + d, y0 + h / 2 + r});
    else
        c.ellipse({x0 + w - d, y0 + h / 2 - r, x0 + w, y0 + h / 2 + r});
}

// A one-line title is centred in the shape. For two lines, the height left over splits into three
// gaps plus 2 pixels, and each line is fitted to m.Width. E.g. h 60 and lineHeight 15 give a gap
// of (60 - 30) / 3 + 2 = 12: the first line's top is at y0 + 12, and the second ends 12 above the
// bottom. Decisions add the zoom shift to the gap.
void DrawTitle(const TOBox& box, const TFigure& m, Canvas& c, int x0, int y0, int w, int h,
               int lineHeight) {
    TitleLines t = SplitTitle(m.Title);
    TextSize sz;
    if (!t.two) {
        std::string line = FitTitleLine(c, t.first, m.Width, &sz);
        c.text({x0 + (w - sz.cx) / 2, y0 + (h - sz.cy) / 2}, line);
        return;
    }
    int gap = (h - 2 * lineHeight) / 3 + 2;
    if (m.Typ == TypDecision) gap += box.Zoom;
    std::string first = FitTitleLine(c, t.first, m.Width, &sz);
    c.text({x0 + (w - sz.cx) / 2, y0 + gap}, first);
    std::string second = FitTitleLine(c, t.second, m.Width, &sz);
    c.text({x0 + (w - sz.cx) / 2, y0 + h - gap - sz.cy}, second);
}

}  // namespace

// Zoom shifts 0 and 1 always get 3, before bold or highlight are checked. A module is in the
// highlighted group when its File has at least 4 characters and the second one equals
// box.Macro.Highlighted.
int ModulePenWidth(const TOBox& box, const TFigure& m) {
    if (box.Zoom < 2) return 3;
    if (box.Pbx.Bold) return 2;
    const char highlighted = box.Macro.Highlighted;
    if (m.File.size() >= 4 && m.File[1] == highlighted) return 2;
    return 1;
}

Colour ModuleFill(const TOBox& box, const TFigure& m) {
    const SchemeColours& s = box.colours();
    if (Monochrome(box)) return s.BackgroundColour;
    // Any draw colour other than the foreground colour is used as the module's own fill; the
    // foreground colour means the type's fill applies.
    if (m.DrawColour != s.ForegroundColour) return m.DrawColour;
    return TypeFill(s, m.Typ);
}

bool ShadowsWanted(const TOBox& box) {
    return (box.Background & kBackgroundShadows) && !box.Pbx.Scrolling && !box.ModuleDragging &&
           !box.Pbx.DirectEdit;
}

void PaintModuleShadow(const TOBox& box, const TFigure& m, Canvas& c) {
    // Comments and annotations cast no shadow. The shadow is the whole box moved down and right by
    // 32 at zoom 0 (16 at zoom 1), with pen and brush both in the shadow colour.
    if (!ShadowsWanted(box) || m.Typ == TypComment || m.Typ == TypAnnotation) return;
    const int z = box.Zoom;
    const Colour shadow = box.colours().ShadowColour;
    c.pen = Pen{shadow, ModulePenWidth(box, m)};
    c.brush = Brush{shadow, true};
    DrawShadowShape(c, m.Typ, m.Look, m.Left + (32 >> z), m.Top + (32 >> z), m.Width, m.Height, z);
}

void PaintModule(const TOBox& box, const TFigure& m, Canvas& c, bool target) {
    const SchemeColours& s = box.colours();
    const int z = box.Zoom;
    const int x0 = m.Left;
    const int y0 = m.Top;
    const bool mono = Monochrome(box);
    // The low 24 bits of the inverted page colour, so text and outlines contrast with the page: a
    // white page 0xFFFFFF gives 0.
    const Colour fontColour = ~box.Color & 0xFFFFFF;

    // Must live to the end of the call: its destructor restores the canvas clip on each return
    // path.
    OwnSurface surface(c, m, target);
    c.font = Font{"Arial", box.Pbx.FontSize, false, fontColour};
    const TextSize title = c.textSize(m.Title);

    const int pw = ModulePenWidth(box, m);
    Colour penColour;
    // Order of precedence: a target forces the foreground colour (set just below), the auto-link
    // source gets its own colour unless monochrome, a module without the pointer inside uses the
    // font colour, and a hovered one uses its PenColour.
    if (box.Pbx.AutoLink && box.AutoLinkSource == &m && !mono)
        penColour = kAutoLinkColour;
    else if (!m.PointerInside || target)
        penColour = fontColour;
    else
        penColour = m.PenColour;
    if (target) penColour = s.ForegroundColour;
    c.pen = Pen{penColour, pw};
    c.brush = Brush{ModuleFill(box, m), true};

    // A comment draws only its text lines from the top-left, stepping down by the title's text
    // height; no outline is drawn.
    if (m.Typ == TypComment) {
        c.brush = Brush{m.DrawColour != s.ForegroundColour ? m.DrawColour : s.BackgroundColour, true};
        int i = 0;
        for (const std::string& line : TextLines(m.Text)) c.text({x0, y0 + i++ * title.cy}, line);
        return;
    }
    if (m.Typ == TypAnnotation) {
        const Colour ink = mono ? s.ForegroundColour : kAnnotationColour;
        const TFigure* a = m.DownStream[0];
        // Gone while either end of it is held down: it would trail behind.
        const bool pressed = box.ModuleDragging && (box.CurrentModule == &m || (a && box.CurrentModule == a));
        c.pen = Pen{ink, pw};
        // The connector is drawn only when the annotated module still belongs to the box.
        if (a && !pressed && box.Owns(a)) {
            // The connector lies on the chart's drawing surface, between the two modules.
            const std::optional<Rect> own = c.clip;
            // The clip is lifted only for the connector, which runs from the annotated module's
            // right middle to this module's left middle, outside m's bounds. It is restored right
            // after, so the bracket and text stay clipped.
            c.clip.reset();
            c.pen = Pen{ink, 1, PenStyle::Dotted};
            c.line({a->Left + a->Width, a->Top + a->Height / 2}, {m.Left, m.Top + m.Height / 2});
            // Only after a connector: the bracket then is 1 wide, or 2 when bold; otherwise the
            // bracket keeps width pw.
            c.pen = Pen{ink, 1 + (box.Pbx.Bold ? 1 : 0)};
            c.clip = own;
        }
        const int H = m.Height;
        // An open bracket on the left: 19 pixels of top edge, the left edge, and 19 pixels of
        // bottom edge, each a pixel inside the box.
        c.polyline({{x0 + 20, y0 + 1}, {x0 + 1, y0 + 1}, {x0 + 1, y0 + H - 1}, {x0 + 20, y0 + H - 1}});
        int i = 0;
        for (const std::string& line : TextLines(m.Text))
            c.text({x0 + 5, y0 + 5 + i++ * title.cy}, line);
        return;
    }

    // The inner size shrinks by the pen width less one, so a thick outline stays inside the box:
    // with ModuleW 160 and pen 3, the shape is 158 wide.
    const int w = box.ModuleW() - pw + 1;
    const int h = ShapeHeight(box, m) - pw + 1;
    DrawModuleShape(c, m.Typ, m.Look, x0, y0, w, h, z);
    if (m.PointerInside && !target) DrawMarks(box, m, c, x0, y0, w, h);
    if (m.Typ == TypDecision) DrawDecisionCircle(m, c, x0, y0, w, h, z);
    // Titles are left out at zoom shift 4 and above, and on screen whenever a positive print shift
    // is set.
    if ((target || box.Pbx.PrintShift <= 0) && z < 4) DrawTitle(box, m, c, x0, y0, w, h, title.cy);
}

}  // namespace qm
