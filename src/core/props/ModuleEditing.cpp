#include "props/ModuleEditing.h"

#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

char ModuleKindLetter(std::uint8_t typ) {
    switch (typ) {
        case TypStart: return 'd';
        case TypSequence: return 's';
        case TypDecision: return 't';
        case TypEnd: return 'f';
        default: return 0;
    }
}

void EditModule(TFigure& m, const OpenModuleProperties& openProperties) {
    if (char kind = ModuleKindLetter(m.Typ)) {
        if (openProperties) openProperties(m, kind);
        return;
    }
    if (m.Typ != TypComment && m.Typ != TypAnnotation) return;
    TOBox& box = m.Owner();
    box.Repaint();
    SnapshotBefore(box, EditOp::CommentText);
    std::string text = m.Text;
    // A confirmed change is a change of the chart: without the mark, closing
    // the chart would drop the new text without asking.
    if (box.dialogs().enterText("Modify the text..", text) && text != m.Text) {
        m.Text = text;
        box.Pbx.Modified = true;
    }
    m.SetHW();
    m.Hint = "Double click to\rmodify the text";
    box.Repaint();
}

}  // namespace qm
