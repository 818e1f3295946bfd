#pragma once
// The C-like code highlighter's rules: the text cut into tokens, each with its
// token type and style, the keywords, and the fold ranges ("{" ... "}" and
// "#if" ... "#endif"). Offsets are byte offsets into Windows-1252 text.
#include <string>
#include <vector>

namespace qm {

enum CodeStyle {
    CodeDefault = 0,     // "Defaut"
    CodeSymbol = 2,      // "Symbole"
    CodeNumber = 3,      // "Nombre"
    CodeString = 4,      // "chaine"
    CodeIdentifier = 5,  // "Identificateur"
    CodeKeyword = 6,     // "mot reservé"
    CodeComment = 7,     // "Commentaire"
    CodePreprocessor = 8 // "Preprocessor"
};

enum CodeTokenType {
    TokUnknown = 0,
    TokComment = 1,
    TokIdentifier = 2,
    TokSymbol = 3,
    TokString = 4,
    TokInteger = 5,
    TokFloat = 6,
    TokHex = 7,
    TokChar = 8,
    TokPreprocessor = 9,
};

struct CodeToken {
    int start = 0;
    int length = 0;
    CodeTokenType type = TokUnknown;
    CodeStyle style = CodeDefault;
};

// Tokens in order; blanks and characters no rule takes are left out (default style).
std::vector<CodeToken> CodeTokens(const std::string& text);

bool IsCodeKeyword(const std::string& word);
const std::vector<std::string>& CodeKeywords();

// Fold level of each line: the number of ranges open at its start; header
// when the line opens a range that it does not close.
struct CodeFold {
    int level = 0;
    bool header = false;
};
std::vector<CodeFold> CodeFolds(const std::string& text);

}  // namespace qm
