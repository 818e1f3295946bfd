/*
 * Styles INI-like text one line at a time over the lines Scintilla asks to restyle. StyleIniLine
 * gives each line's runs, and IsIniSectionLine picks its fold level. Section lines become fold
 * headers and the lines after a section sit one level deeper, so each section folds up to the next
 * one.
 */
#include "text/IniLexer.h"

#include <Qsci/qsciscintilla.h>

#include "support/IniStyles.h"

namespace qm {

IniLexer::IniLexer(QObject* parent) : QsciLexerCustom(parent) {}

QStringList IniLexer::extensions() {
    return {QStringLiteral("ini"), QStringLiteral("dsk"), QStringLiteral("dti"), QStringLiteral("dof"),
            QStringLiteral("inf"), QStringLiteral("lng"), QStringLiteral("srv")};
}

QString IniLexer::description(int style) const {
    switch (style) {
    case IniDefault: return QStringLiteral("Default");
    case IniComment: return QStringLiteral("Comment");
    case IniSection: return QStringLiteral("Section");
    case IniParameter: return QStringLiteral("Parameter");
    case IniSymbol: return QStringLiteral("Symbol");
    case IniNumber: return QStringLiteral("Number");
    case IniValue: return QStringLiteral("Value");
    default: return {};
    }
}

QColor IniLexer::defaultColor(int style) const {
    switch (style) {
    case IniComment: return QColor(255, 0, 255);  // fuchsia
    case IniSection: return QColor(128, 0, 0);    // maroon
    case IniSymbol: return Qt::red;
    case IniNumber: return QColor(0, 0, 128);     // navy
    case IniValue: return Qt::blue;
    default: return Qt::black;
    }
}

QColor IniLexer::defaultPaper(int style) const {
    // Section lines are set apart by a light grey background as well as their colour.
    if (style == IniSection) return QColor(238, 238, 238);
    return Qt::white;
}

QFont IniLexer::defaultFont(int style) const {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(10);  // 13 pixels at 96 dpi
    f.setItalic(style == IniComment);
    f.setBold(style == IniSection || style == IniParameter || style == IniSymbol || style == IniNumber);
    return f;
}

void IniLexer::styleText(int start, int end) {
    QsciScintilla* ed = editor();
    if (!ed) return;
    const int first = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start));
    const int last = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end));
    const int base = QsciScintillaBase::SC_FOLDLEVELBASE;

    // Inside a section when the previous line is a section or lies inside one.
    bool inSection = false;
    // Styling may begin mid-text, so whether it resumes inside a section is read from the fold
    // level already stored on the line before first.
    if (first > 0) {
        const int prev = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, first - 1));
        inSection = (prev & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG) ||
                    (prev & QsciScintillaBase::SC_FOLDLEVELNUMBERMASK) > base;
    }
    for (int line = first; line <= last; ++line) {
        // Each line is styled from its own start position, so runs never carry over from one line
        // to the next.
        const long pos = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        const std::string bytes = ed->text(line).toStdString();
        startStyling(static_cast<int>(pos));
        for (const StyleRun& r : StyleIniLine(bytes)) setStyling(r.length, r.style);

        int level;
        // A section line is a header at base level; the flag marks it, while its depth stays at
        // base like the lines before any section.
        if (IsIniSectionLine(bytes)) {
            level = base | QsciScintillaBase::SC_FOLDLEVELHEADERFLAG;
            inSection = true;
        } else {
            // Lines before the first section stay at base and fold under nothing; lines after a
            // section are base + 1 and fold into it.
            level = inSection ? base + 1 : base;
        }
        ed->SendScintilla(QsciScintillaBase::SCI_SETFOLDLEVEL, line, level);
    }
}

}  // namespace qm
