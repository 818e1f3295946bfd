/*
 * Edits a module's text in place from a floating editor while direct text mode (the box's
 * Pbx.DirectEdit flag) is on. overModule fills, colours and centres the editor over the module the
 * pointer enters. writeBack copies the edited text into Text for notes or Title otherwise, when
 * the pointer moves on, when Close runs or when Edited is called. editing_ is checked against the
 * box's ownership each time it is read. A visit takes at most one undo snapshot, and only if the
 * text changes.
 */
#include "canvas/DirectText.h"

#include <algorithm>
#include <vector>

#include "canvas/WheelCommand.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

namespace {

bool IsNote(const TFigure& m) { return m.Typ == TypComment || m.Typ == TypAnnotation; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    // CR, LF and CR LF each end one line: "a\r\nb\n" gives {"a","b",""}. Empty text gives {""}, so
    // lines[0] always exists.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

// Line breaks of any kind become CR LF.
std::string Crlf(const std::string& text) {
    std::string out;
    const std::vector<std::string> lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += "\r\n";
        out += lines[i];
    }
    return out;
}

}  // namespace

bool EditsText(const TFigure& m) { return IsNote(m); }

DirectFill DirectFillFor(const TFigure& m) {
    DirectFill f;
    f.text = IsNote(m) ? m.Text : m.Title;
    switch (m.Typ) {
        case TypDecision: f.height = 25; break;
        case TypComment:
        case TypAnnotation: f.height = 55; break;
        // Other modules: Height 30 gives 40 + 18 = 58.
        default: f.height = m.Height * 4 / 3 + 18; break;
    }
    f.width = IsNote(m) ? 200 : m.Width + 30;
    switch (m.Typ) {
        case TypStart:
        case TypEnd: f.colour = Rgb(245, 245, 255); break;
        case TypSequence: f.colour = Rgb(255, 255, 245); break;
        case TypDecision: f.colour = Rgb(245, 255, 245); break;
        default: f.colour = Rgb(245, 245, 245); break;
    }
    return f;
}

EditorBox CentreEditor(EditorBox editor, const TFigure& m) {
    // Centred on the module but kept at least 3 pixels from the page edges: Top 0, Height 20 and
    // editor height 58 give -19, so 3.
    editor.top = std::max(3, m.Top + m.Height / 2 - editor.height / 2);
    editor.left = std::max(3, m.Left + m.Width / 2 - editor.width / 2);
    return editor;
}

EditorBox EnlargeEditor(EditorBox editor, bool onDecision) {
    // Integer scaling: width 200 becomes 300; a decision keeps its height.
    editor.width = editor.width * 3 / 2;
    if (!onDecision) editor.height = editor.height * 3 / 2;
    return editor;
}

std::string WrittenBack(const TFigure& m, const std::string& editorText) {
    // A comment is free text: cutting it to two lines would lose the rest.
    if (IsNote(m)) return Crlf(editorText);
    std::vector<std::string> lines = Lines(editorText);
    std::string title = lines[0];
    // A title keeps at most two lines, the second only when it is not empty; further lines are
    // dropped.
    if (lines.size() > 1 && !lines[1].empty()) title += "\r\n" + lines[1];
    return title;
}

DirectText::DirectText(TOBox& box, DirectEditor& editor) : box_(box), editor_(editor) {}

bool DirectText::on() const { return box_.Pbx.DirectEdit; }

TFigure* DirectText::editing() const { return editing_ && box_.Owns(editing_) ? editing_ : nullptr; }

bool DirectText::Switch(bool on, bool warn) {
    // Off is always possible: a chart must never be stuck in the mode.
    if (on && box_.Zoom != 2) {
        if (warn) box_.dialogs().message("Direct text mode must\rbe used with zoom 1", MsgWarning);
        return false;
    }
    if (on) {
        // Turning on clears the current module and hides the editor, so no earlier module is
        // edited.
        box_.Pbx.ClickModifies = true;
        box_.CurrentModule = nullptr;
        editing_ = nullptr;
        editor_.hide();
        box_.Pbx.DirectEdit = true;
    } else {
        Close();
        box_.Pbx.DirectEdit = false;
    }
    box_.Repaint();
    return on;
}

bool DirectText::overModule(TFigure& m) {
    if (!on()) return false;
    // Staying over the module already being edited changes nothing.
    if (&m == editing() && editor_.shown()) return true;
    // Leaving one module for another: the first keeps what was typed over it.
    if (editing() && editing() != &m) writeBack();
    // Filling the editor is no edit of the module it was over.
    editing_ = nullptr;
    snapshotTaken_ = false;
    const DirectFill f = DirectFillFor(m);
    editor_.setText(f.text);
    editor_.setColour(f.colour);
    editor_.place(CentreEditor({0, 0, f.width, f.height}, m));
    editor_.show();
    editing_ = &m;
    box_.CurrentModule = &m;
    return true;
}

void DirectText::overPage() {
    // The editor closes only when a module was current.
    if (!on() || !box_.CurrentModule) return;
    Close();
}

void DirectText::Close() {
    if (editor_.shown()) writeBack();
    editor_.hide();
    editing_ = nullptr;
}

void DirectText::writeBack() {
    TFigure* m = editing();
    if (!m) return;
    const std::string text = WrittenBack(*m, editor_.text());
    std::string& field = IsNote(*m) ? m->Text : m->Title;
    // Only a change is an edit: passing over a module leaves the chart as it was.
    if (text == field) return;
    // The snapshot precedes the first change of this visit; later changes in the same visit join
    // that single undo step.
    if (!snapshotTaken_) SnapshotBefore(box_, EditOp::DirectEditText);
    snapshotTaken_ = true;
    field = text;
    box_.Pbx.Modified = true;
    box_.Repaint();
}

void DirectText::Edited() {
    if (on() && editor_.shown()) writeBack();
}

void DirectText::Centre() {
    if (TFigure* m = box_.CurrentModule) editor_.place(CentreEditor(editor_.box(), *m));
}

void DirectText::Enlarge() {
    const TFigure* m = box_.CurrentModule;
    editor_.place(EnlargeEditor(editor_.box(), m && m->Typ == TypDecision));
    Centre();
}

void DirectText::Wheel(int delta) {
    const TFigure* m = box_.CurrentModule;
    EditorBox b = editor_.box();
    // Decisions are sized apart by the wheel rule, and the result is centred on the current module
    // again.
    const EditorSize size = DirectEditorWheel({b.width, b.height}, delta, m && m->Typ == TypDecision);
    b.width = size.width;
    b.height = size.height;
    editor_.place(b);
    Centre();
}

}  // namespace qm
