#pragma once
// A program with scripted dialogs and one chart, for headless tests.
#include <memory>
#include <string>

#include "FakeDialogs.h"
#include "chart/OBox.h"
#include "chart/Program.h"

namespace qm::test {

// A shown module of a type at a page position, with a title.
inline TFigure* AddModule(TOBox& box, std::uint8_t typ, int left, int top, const std::string& title) {
    TFigure* m = box.NewModule();
    m->SetTyp(typ);
    m->Left = left;
    m->Top = top;
    m->Title = title;
    m->Visible = true;
    return m;
}

struct ChartFixture {
    FakeDialogs dialogs;
    Program program{dialogs};
    std::unique_ptr<TOBox> box;

    ChartFixture() {
        program.printer = A4Printer();
        box = std::make_unique<TOBox>(program);
    }

    TFigure* Add(std::uint8_t typ, int left, int top, const std::string& title) {
        return AddModule(*box, typ, left, top, title);
    }
};

// CR LF line ends for texts written in tests with "\n".
inline std::string Crlf(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace qm::test
