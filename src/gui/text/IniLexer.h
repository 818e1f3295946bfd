#pragma once
// The "Ini files" lexer of the text file window: comments, sections (which
// fold up to the next section), parameters, "=", numbers and values.
#include <Qsci/qscilexercustom.h>

namespace qm {

class IniLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit IniLexer(QObject* parent = nullptr);

    const char* language() const override { return "Ini files"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;

    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;

    // File extensions the lexer is meant for.
    static QStringList extensions();
};

}  // namespace qm
