#pragma once
// TFigure: one module of a chart.
#include <cstdint>
#include <memory>
#include <string>

#include "chart/Colours.h"
#include "chart/Geometry.h"
#include "chart/Link.h"
#include "support/WordStacks.h"

namespace qm {

class TOBox;

enum ModuleType : std::uint8_t {
    TypStart = 0,
    TypSequence = 1,
    TypDecision = 2,
    TypEnd = 3,
    TypComment = 4,
    TypAnnotation = 5,
};

// Sequence aspects (always even).
enum SequenceLook : std::uint8_t {
    LookGeneral = 0,
    LookCall = 2,
    LookInputOutput = 4,
    LookManual = 6,
    LookPrepare = 8,
    LookLoopBegin = 10,
    LookLoopEnd = 12,
};

// Bits of Gauche.
constexpr std::uint8_t kGaucheLeft = 0x01;     // the "no" output leaves on the left
constexpr std::uint8_t kGaucheFixed = 0x02;    // that side is not recomputed on moves
constexpr std::uint8_t kGauchePermuted = 0x80; // yes/no roles swapped

class TFigure {
public:
    explicit TFigure(TOBox& owner);
    TFigure(const TFigure&) = delete;
    TFigure& operator=(const TFigure&) = delete;

    TOBox& Owner() const { return *owner_; }

    // Page position and size at the current zoom.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = false;
    bool PointerInside = false;  // the mouse pointer is over the module

    std::string Hint;
    int Tag = 0;
    Colour PenColour = 0;  // status colour of the outline
    std::uint8_t Typ = TypStart;
    std::uint8_t Gauche = kGaucheLeft;
    std::string Title;
    std::string Symbol;
    std::string File;
    std::string Text;
    std::unique_ptr<TLien> Link[2];
    TFigure* DownStream[2] = {nullptr, nullptr};
    TDWordStack<TFigure*> UpStream;
    std::uint8_t Kind = 0;
    std::uint8_t Look = 0;
    std::uint8_t Number = 0;
    Colour DrawColour = 0;

    // Sets the type; a decision takes its taller size.
    void SetTyp(std::uint8_t t);
    // Sizes a comment or annotation from its text with the chart's font.
    void SetHW();
    void AddUpStream(TFigure* m) { UpStream.Add(m, true); }

    Rect Bounds() const { return {Left, Top, Left + Width, Top + Height}; }
    Point Centre() const { return {Left + Width / 2, Top + Height / 2}; }
    bool IsSelected() const;
    // Outputs this module type has: 2 for a decision, 0 for end/comment/annotation, else 1.
    int OutputCount() const;
    // Creates the link of output i when missing and returns it.
    TLien& EnsureLink(int i);

private:
    TOBox* owner_;
};

}  // namespace qm
