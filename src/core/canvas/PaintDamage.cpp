/*
 * Works out which parts of the screen a repaint must cover. CapturePaintState records one hash of
 * the box-wide settings, then one PaintPiece (owner, part, extent, key) for each module body, for
 * each of its links, and for each overlay. PaintDamage compares two captures piece by piece. It
 * returns the old and new extents of every changed piece, or nullopt when a full repaint is
 * needed. Both captures must list their pieces in the same order, which holds only while the
 * modules and their links stay the same.
 */
#include "canvas/PaintDamage.h"

#include <algorithm>
#include <climits>
#include <string>

#include "canvas/Overlays.h"
#include "chart/OBox.h"

namespace qm {

namespace {

// Wider than any pen the screen paint uses (3), with a pixel for rounding.
constexpr int kPenMargin = 4;

// Folds values into a 64-bit hash. A string feeds its length first, then each byte, so "ab","c"
// and "a","bc" feed different sequences. Pointers hash by address.
class Key {
public:
    Key& operator<<(std::uint64_t v) {
        h_ ^= v + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2);
        return *this;
    }
    Key& operator<<(const std::string& s) {
        *this << s.size();
        for (unsigned char ch : s) h_ = (h_ ^ ch) * 0x100000001B3ull;
        return *this;
    }
    Key& operator<<(const void* p) { return *this << reinterpret_cast<std::uintptr_t>(p); }
    Key& operator<<(const Rect& r) {
        return *this << static_cast<std::uint64_t>(r.left) << static_cast<std::uint64_t>(r.top)
                     << static_cast<std::uint64_t>(r.right) << static_cast<std::uint64_t>(r.bottom);
    }
    Key& operator<<(Point p) { return *this << static_cast<std::uint64_t>(p.x) << static_cast<std::uint64_t>(p.y); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

// Builds a half-open box over points; each point covers its own pixel, hence the + 1 on the right
// and bottom. Until something is added, grown gives an empty Rect, so a piece with nothing drawn
// causes no damage.
class Bounds {
public:
    void add(Point p) {
        l_ = std::min(l_, p.x);
        t_ = std::min(t_, p.y);
        r_ = std::max(r_, p.x + 1);
        b_ = std::max(b_, p.y + 1);
    }
    void add(const Rect& r) {
        // Empty or inverted rectangles add nothing. Otherwise, adding its corner pixels gives back
        // the same rectangle.
        if (r.right <= r.left || r.bottom <= r.top) return;
        add(Point{r.left, r.top});
        add(Point{r.right - 1, r.bottom - 1});
    }
    Rect grown(int by) const {
        if (r_ <= l_) return {};
        return {l_ - by, t_ - by, r_ + by, b_ + by};
    }

private:
    int l_ = INT_MAX, t_ = INT_MAX, r_ = INT_MIN, b_ = INT_MIN;
};

Rect Grown(const Rect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// A change in any of these forces a full repaint: zoom, colours, page size and scroll position,
// link-drawing state, the module count, and the flash list with its members.
std::uint64_t WholeKey(const TOBox& box) {
    const SchemeColours& s = box.colours();
    const TPbx& p = box.Pbx;
    Key k;
    k << box.Zoom << box.Background << box.Color << box.LinkColour << box.Grid << box.ModuleWidth
      << box.ModuleHeight << box.FullArrowHead << box.ArrowHeadSize << box.PageWidth << box.PageHeight
      << static_cast<std::uint64_t>(box.HorzPos) << static_cast<std::uint64_t>(box.VertPos)
      << box.ModuleDragging << box.DanglingMacroLink << box.PreviewChart << box.LinkSource
      << static_cast<std::uint64_t>(box.LinkSourceOutput) << static_cast<std::uint64_t>(box.Macro.Highlighted)
      << box.Modules().size();
    k << s.SelectionColour << s.GreyColour << s.LinkColour << s.BlueColour << s.BackgroundColour
      << s.ForegroundColour << s.BeginEndFill << s.SequenceFill << s.SpareFill << s.DecisionFill << s.ShadowColour;
    k << static_cast<std::uint64_t>(p.PrintShift) << static_cast<std::uint64_t>(p.FontSize) << p.Bold << p.AutoLink
      << p.Scrolling << p.DirectEdit << p.SelectionDrag << p.GridShown << p.RenderingToTarget << p.CopyFrameShown
      << p.CopyFrame << p.FlashColour << p.FlashLinks.size() << p.DragMovedLinks;
    for (const auto& [m, o] : p.FlashLinks) k << m << static_cast<std::uint64_t>(o);
    return k.value();
}

// Hashes what the module and shadow painting read from m. For an annotation it also hashes the
// annotated module's bounds, since the connector's end follows that module.
std::uint64_t ModuleKey(const TOBox& box, const TFigure& m) {
    Key k;
    // The orange outline of the auto-link source; the connector hidden while pressed.
    k << (box.AutoLinkSource == &m) << (box.ModuleDragging && box.CurrentModule == &m);
    k << m.Bounds() << m.Visible << m.PointerInside << m.PenColour << m.Typ << m.Gauche << m.Look << m.DrawColour
      << m.Title << m.File << m.Text << (m.Link[0] != nullptr) << (m.Link[1] != nullptr) << m.DownStream[0];
    if (m.Typ == TypAnnotation && m.DownStream[0]) k << m.DownStream[0]->Bounds();
    return k.value();
}

// Hashes each stored coordinate, the head index, m's width and whether the output has a target.
std::uint64_t LinkKey(const TFigure& m, int output, const TLien& link) {
    Key k;
    k << link.PointsNumber << static_cast<std::uint64_t>(link.HeadIndex()) << m.Width
      << (m.DownStream[output] != nullptr);
    for (int i = 0; i < link.PointsNumber; ++i) k << static_cast<std::uint64_t>(link.Points[i]);
    return k.value();
}

// Adds the overlay pieces as parts 0 .. 3 on the box itself, each even when hidden, so the piece
// count never depends on what shows. A hidden overlay gets an empty extent.
void AddOverlays(const TOBox& box, std::vector<PaintPiece>& pieces) {
    const TPbx& p = box.Pbx;
    {
        Key k;
        Rect extent;
        k << p.OutlineShown << box.ModuleBeingPlaced;
        if (p.OutlineShown && box.ModuleBeingPlaced) {
            k << p.Outline << box.ModuleBeingPlaced->Typ;
            extent = Grown(p.Outline, kPenMargin);
        }
        pieces.push_back({&box, 0, extent, k.value()});
    }
    {
        Key k;
        Bounds b;
        k << p.BandShown;
        if (p.BandShown) {
            k << p.BandStart << p.BandEnd;
            b.add(p.BandStart);
            b.add(p.BandEnd);
        }
        pieces.push_back({&box, 1, b.grown(kPenMargin), k.value()});
    }
    {
        // The link being drawn and its rubber band from the last bend.
        Key k;
        Bounds b;
        if (const TFigure* s = box.LinkSource; s && box.Owns(s)) {
            if (const TLien* l = s->Link[box.LinkSourceOutput].get()) {
                for (int i = 0; i < l->PointCount(); ++i) {
                    k << l->PointAt(i);
                    b.add(l->PointAt(i));
                }
            }
            // Only what the rubber band draws: the last bend, the elbow's y and the mouse's x.
            k << box.LastBend << box.Elbow.y << box.MousePoint.x;
            b.add(box.LastBend);
            b.add(Point{box.LastBend.x, box.Elbow.y});
            b.add(Point{box.MousePoint.x, box.Elbow.y});
        }
        pieces.push_back({&box, 2, b.grown(kPenMargin), k.value()});
    }
    {
        // The segment being dragged, in its inverting pen.
        Key k;
        Bounds b;
        for (const Point& pt : SegmentDragPoints(box)) {
            k << pt;
            b.add(pt);
        }
        pieces.push_back({&box, 3, b.grown(kPenMargin), k.value()});
    }
}

}  // namespace

// Half-open test: rectangles that only touch at an edge do not intersect.
bool Intersects(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Rect United(const Rect& a, const Rect& b) {
    // An empty side gives back the other rectangle unchanged.
    if (a.right <= a.left || a.bottom <= a.top) return b;
    if (b.right <= b.left || b.bottom <= b.top) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Covers the body, its shadow moved by 32 >> Zoom, and the ends of an annotation's connector, plus
// the pen margin. E.g. at zoom 1, a 100 by 40 module at (0, 0) spans (0, 0)-(116, 56), then (-4,
// -4)-(120, 60).
Rect ModuleExtent(const TOBox& box, const TFigure& m) {
    Bounds b;
    b.add(m.Bounds());
    const int shift = 32 >> box.Zoom;
    b.add(Rect{m.Left + shift, m.Top + shift, m.Left + shift + m.Width, m.Top + shift + m.Height});
    if (m.Typ == TypAnnotation && m.DownStream[0]) {
        const TFigure& a = *m.DownStream[0];
        b.add(Point{a.Left + a.Width, a.Top + a.Height / 2});
        b.add(Point{m.Left, m.Top + m.Height / 2});
    }
    return b.grown(kPenMargin);
}

Rect LinkExtent(const TOBox& box, const TFigure&, const TLien& link) {
    Bounds b;
    for (int i = 0; i < link.PointCount(); ++i) {
        const Point p = link.PointAt(i);
        b.add(p);
        b.add(Point{p.x + 2, p.y + 2});  // the link's shadow
    }
    // The head lies within its size of a point, whether or not it shows now.
    return b.grown(kPenMargin + (box.ArrowHeadSize >> box.Zoom));
}

PaintState CapturePaintState(const TOBox& box) {
    PaintState s;
    s.whole = WholeKey(box);
    s.pieces.reserve(box.Modules().size() * 3 + 3);
    for (const auto& owned : box.Modules()) {
        const TFigure& m = *owned;
        // A hidden module keeps its piece, with an empty extent, so the piece order stays tied to
        // the module list.
        s.pieces.push_back({&m, 0, m.Visible ? ModuleExtent(box, m) : Rect{}, ModuleKey(box, m)});
        for (int o = 0; o < 2; ++o) {
            const TLien* l = m.Link[o].get();
            // A missing link adds no piece, so a link added or removed changes the count or the
            // pairing. PaintDamage answers that with a full repaint.
            if (!l) continue;
            s.pieces.push_back({&m, 1 + o, LinkExtent(box, m, *l), LinkKey(m, o, *l)});
        }
    }
    AddOverlays(box, s.pieces);
    return s;
}

std::optional<std::vector<Rect>> PaintDamage(const PaintState& before, const PaintState& after) {
    // A changed box-wide key or piece count means a full repaint.
    if (before.whole != after.whole || before.pieces.size() != after.pieces.size()) return std::nullopt;
    std::vector<Rect> damage;
    for (std::size_t i = 0; i < before.pieces.size(); ++i) {
        const PaintPiece& a = before.pieces[i];
        const PaintPiece& b = after.pieces[i];
        // A module or link come or gone: the order of layers is no longer known.
        if (a.owner != b.owner || a.part != b.part) return std::nullopt;
        // Same key and extent: this piece needs no repaint.
        if (a.key == b.key && a.extent == b.extent) continue;
        // Both the old and the new extent are damaged, so a moved piece is wiped where it was and
        // drawn where it now is. Empty extents are skipped, and an empty result means nothing
        // changed.
        for (const Rect& r : {a.extent, b.extent})
            if (r.right > r.left && r.bottom > r.top) damage.push_back(r);
    }
    return damage;
}

}  // namespace qm
