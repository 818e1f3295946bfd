#pragma once
// The "asc" lexer of the main window's syntax manager: C-like code coloured by
// the rules of CodeTokens, folding "{" ... "}" and "#if" ... "#endif". The
// macro window's code pane takes it.
#include <Qsci/qscilexercustom.h>

class QsciScintilla;

namespace qm {

class AscLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit AscLexer(QObject* parent = nullptr);

    const char* language() const override { return "asc"; }
    const char* lexer() const override { return nullptr; }
    QString description(int style) const override;
    void styleText(int start, int end) override;
    const char* keywords(int set) const override;

    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;

    // File extensions, the line comment and the plain-text menu name of the manager.
    static QStringList extensions();
    static QString lineComment() { return QStringLiteral("//"); }
    static QString plainTextName() { return QStringLiteral("Plain Text"); }
    // The preview's sample text.
    static QString sampleText();

    // The editor styles that are no token's: the selected block ("bloc marqué")
    // and the current line ("Ligne en cours").
    static void applyEditorLook(QsciScintilla& editor);
};

}  // namespace qm
