/*
 * Implements a custom Scintilla lexer for C-like code: a style per token kind, with colours,
 * fonts, a keyword set and editor colours for the selection and caret line. styleText fetches the
 * editor's whole text and lets CodeTokens split it into styled byte runs. CodeFolds gives each
 * line's fold depth, and both are written back to the editor. The static helpers give the syntax
 * manager its extensions, comment marker and preview sample.
 */
#include "text/AscLexer.h"

#include <QApplication>
#include <algorithm>
#include <QPalette>
#include <Qsci/qsciscintilla.h>

#include "shell/WindowLook.h"
#include "support/CodeTokens.h"

namespace qm {

AscLexer::AscLexer(QObject* parent) : QsciLexerCustom(parent) {}

QStringList AscLexer::extensions() {
    return {QStringLiteral("c"), QStringLiteral("cpp"), QStringLiteral("cxx"), QStringLiteral("h"),
            QStringLiteral("hpp")};
}

QString AscLexer::sampleText() {
    return QStringLiteral(
        "/* Sample */\n"
        "#define MAX(a, b) \\\n"
        "    ((a) > (b) ? (a) : (b))\n"
        "int main(void)\n"
        "{\n"
        "    int n = 10;\n"
        "    float f = 1.5e-3;\n"
        "    char* s = \"text\";\n"
        "    int h = 0x1F, b = 0b101;\n"
        "    char c = 'c';\n"
        "    return 0;\n"
        "}\n");
}

QString AscLexer::description(int style) const {
    switch (style) {
    case CodeDefault: return QStringLiteral("Defaut");
    case CodeSymbol: return QStringLiteral("Symbole");
    case CodeNumber: return QStringLiteral("Nombre");
    case CodeString: return QStringLiteral("chaine");
    case CodeIdentifier: return QStringLiteral("Identificateur");
    case CodeKeyword: return QStringLiteral("mot reservé");
    case CodeComment: return QStringLiteral("Commentaire");
    case CodePreprocessor: return QStringLiteral("Preprocessor");
    default: return {};
    }
}

// Only keyword set 1 exists. Its words are joined once, space-separated, into a static buffer, so
// the returned pointer stays valid for as long as the program runs.
const char* AscLexer::keywords(int set) const {
    if (set != 1) return nullptr;
    static const QByteArray words = [] {
        QByteArray all;
        for (const std::string& w : CodeKeywords()) {
            if (!all.isEmpty()) all += ' ';
            all += QByteArray::fromStdString(w);
        }
        return all;
    }();
    return words.constData();
}

QColor AscLexer::defaultColor(int style) const {
    switch (style) {
    case CodeSymbol: return QColor(0, 128, 0);         // green
    case CodeNumber: return QColor(255, 0, 0);         // red
    case CodeString: return QColor(255, 128, 64);      // orange
    case CodeKeyword: return QColor(0, 0, 255);        // blue
    case CodeComment: return QColor(0, 128, 128);      // teal
    case CodePreprocessor: return QColor(128, 0, 128); // purple
    default: return Qt::black;
    }
}

QColor AscLexer::defaultPaper(int) const { return Qt::white; }

// Symbols, numbers, keywords, comments and preprocessor lines are bold; only preprocessor lines
// are also italic.
QFont AscLexer::defaultFont(int style) const {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    // Points: the editor component reads a pixel size as a point size of -1.
    f.setPointSizeF(PointsForPixels(13));
    f.setBold(style == CodeSymbol || style == CodeNumber || style == CodeKeyword || style == CodeComment ||
              style == CodePreprocessor);
    f.setItalic(style == CodePreprocessor);
    return f;
}

void AscLexer::applyEditorLook(QsciScintilla& editor) {
    // The selected text takes the desktop palette's highlighted-text colour over a fixed sky-blue
    // background.
    editor.setSelectionForegroundColor(QApplication::palette().color(QPalette::HighlightedText));
    editor.setSelectionBackgroundColor(QColor(166, 202, 240));  // sky blue
    editor.setCaretLineVisible(true);
    editor.setCaretLineBackgroundColor(QColor(244, 244, 244));
    editor.setFolding(QsciScintilla::BoxedTreeFoldStyle);
}

void AscLexer::styleText(int, int end) {
    QsciScintilla* ed = editor();
    if (!ed) return;
    // A comment or a continued #define can reach back over any number of
    // lines, so the text is styled from its start; code panes are short.
    const int length = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    end = std::min(std::max(end, 0), length);
    // SCI_GETTEXT copies length bytes plus a terminating NUL, hence the length + 1 passed; a
    // QByteArray keeps room for that terminator past its size.
    QByteArray bytes(length, '\0');
    ed->SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1), bytes.data());
    // Styles go by byte; the rules only look at ASCII, so UTF-8 bytes are left as they are.
    const std::string text = bytes.toStdString();
    // Styling restarts at position 0 on every call, whatever start was asked.
    startStyling(0);
    int at = 0;
    for (const CodeToken& t : CodeTokens(text)) {
        // Gaps between tokens are styled CodeDefault, so the runs cover every byte in order. For
        // example, a token at 0 of length 4 and the next at 5 leave byte 4 as default.
        if (t.start > at) setStyling(t.start - at, CodeDefault);
        setStyling(t.length, t.style);
        at = t.start + t.length;
    }
    if (length > at) setStyling(length - at, CodeDefault);

    const std::vector<CodeFold> folds = CodeFolds(text);
    const int base = QsciScintillaBase::SC_FOLDLEVELBASE;
    // Fold levels count up from SC_FOLDLEVELBASE. A line that opens a block also gets the header
    // flag so the margin draws its fold box: depth 1 with a header gives base + 1 with the flag.
    for (std::size_t line = 0; line < folds.size(); ++line) {
        int level = base + folds[line].level;
        if (folds[line].header) level |= QsciScintillaBase::SC_FOLDLEVELHEADERFLAG;
        ed->SendScintilla(QsciScintillaBase::SCI_SETFOLDLEVEL, static_cast<unsigned long>(line), level);
    }
}

}  // namespace qm
