#pragma once
// The benchmark chart: 255 modules (the format's maximum), each with a link
// of 127 points (the longest a link can be) into the next module.
#include <memory>
#include <string>

#include "chart/OBox.h"
#include "chart/Program.h"
#include "support/HeadlessDialogs.h"

namespace qm::bench {


struct BenchChart {
    HeadlessDialogs dialogs;
    Program program{dialogs};
    std::unique_ptr<TOBox> box;

    BenchChart() {
        program.printer = A4Printer();
        box = std::make_unique<TOBox>(program);
    }

    // Fills the chart; modules on a 15 x 17 grid, sequences and decisions.
    void Generate() {
        TFigure* prev = nullptr;
        for (int i = 0; i < 255; ++i) {
            TFigure* m = box->NewModule();
            m->SetTyp(i % 5 == 0 ? TypDecision : TypSequence);
            m->Left = 16 + (i % 15) * 160;
            m->Top = 16 + (i / 15) * 96;
            m->Title = "Module " + std::to_string(i);
            m->Text = "x" + std::to_string(i) + " = x" + std::to_string(i) + " + 1;\r\ncall(x" +
                      std::to_string(i) + ");";
            m->Visible = true;
            if (prev) {
                TLien& l = prev->EnsureLink(0);
                for (int p = 0; p < 127; ++p)
                    l.Append(prev->Left + 40 + (p % 2) * 4, prev->Top + 40 + p);
                prev->DownStream[0] = m;
                m->AddUpStream(prev);
            }
            prev = m;
        }
    }
};

}  // namespace qm::bench
