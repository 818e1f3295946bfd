#pragma once
// A direct-edit editor without a widget: keeps its text, place and colour.
#include <string>

#include "canvas/DirectText.h"

namespace qm::test {

class FakeDirectEditor : public DirectEditor {
public:
    std::string Text;
    EditorBox Box;
    Colour Paper = 0;
    bool Shown = false;

    std::string text() const override { return Text; }
    void setText(const std::string& t) override { Text = t; }
    EditorBox box() const override { return Box; }
    void place(const EditorBox& b) override { Box = b; }
    void setColour(Colour c) override { Paper = c; }
    bool shown() const override { return Shown; }
    void show() override { Shown = true; }
    void hide() override { Shown = false; }
};

}  // namespace qm::test
