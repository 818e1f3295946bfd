/*
 * Cuts C-like text into tokens by trying an ordered list of match rules at each non-blank
 * position. The first rule that advances gives the token with its type and style, and identifiers
 * found in the sorted keyword list are restyled as keywords. CodeFolds runs the same tokenizer, so
 * braces and #if lines inside strings or comments never open ranges. It then sums each line's
 * opens and closes into fold levels.
 */
#include "support/CodeTokens.h"

#include <algorithm>
#include <cctype>

namespace qm {

namespace {

using Size = std::size_t;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsEol(char c) { return c == '\r' || c == '\n'; }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

Size Digits(const std::string& t, Size i) {
    while (i < t.size() && IsDigit(t[i])) ++i;
    return i;
}

Size LineEnd(const std::string& t, Size i) {
    while (i < t.size() && !IsEol(t[i])) ++i;
    return i;
}

// Each rule gives the end of its match at i, or i when it does not match.
Size MatchString(const std::string& t, Size i) {
    // An escaped quote does not end the string. An unclosed string stops at the line end and
    // leaves the CR or LF for the blank skip.
    if (t[i] != '"') return i;
    Size j = i + 1;
    while (j < t.size() && !IsEol(t[j])) {
        if (t[j] == '\\' && j + 1 < t.size() && t[j + 1] == '"') {
            j += 2;
            continue;
        }
        if (t[j] == '"') return j + 1;
        ++j;
    }
    return j;
}

Size MatchName(const std::string& t, Size i) {
    Size j = i;
    // An optional "~" joins the name after it; a "~" with no name behind it returns i.
    if (t[j] == '~') ++j;
    if (j >= t.size() || !IsNameStart(t[j])) return i;
    while (j < t.size() && IsWord(t[j])) ++j;
    return j;
}

Size MatchHex(const std::string& t, Size i) {
    if (t[i] != '0' || i + 1 >= t.size()) return i;
    const char k = Lower(t[i + 1]);
    Size j = i + 2;
    if (k == 'x')
        while (j < t.size() && std::isxdigit(static_cast<unsigned char>(t[j]))) ++j;
    else if (k == 'b')
        while (j < t.size() && (t[j] == '0' || t[j] == '1')) ++j;
    // "0x" or "0b" with no digit after it is no match, so "0x" then tokenizes as integer 0
    // followed by name x.
    return j > i + 2 ? j : i;
}

Size MatchFloat(const std::string& t, Size i) {
    // "\d+\.?\d+e[+-]?\d+", else "\d+\.\d+".
    const Size a = Digits(t, i);
    if (a == i) return i;
    Size pointEnd = i;  // end of "digits, point, digits"
    if (a < t.size() && t[a] == '.') {
        const Size b = Digits(t, a + 1);
        if (b > a + 1) pointEnd = b;
    }
    // Without a point the mantissa is one run of at least two digits.
    const Size mantissa = pointEnd > i ? pointEnd : (a - i >= 2 ? a : i);
    if (mantissa > i && mantissa < t.size() && Lower(t[mantissa]) == 'e') {
        Size d = mantissa + 1;
        if (d < t.size() && (t[d] == '+' || t[d] == '-')) ++d;
        const Size e = Digits(t, d);
        if (e > d) return e;
    }
    // Without an exponent only the pointed form counts: "1.5" is a float, while "12" and "1."
    // return i and are left to the integer rule.
    return pointEnd;
}

Size MatchDefine(const std::string& t, Size i) {
    if (t.compare(i, 7, "#define") != 0) return i;
    Size j = LineEnd(t, i);
    // A line ending in a backslash runs on, and a CR LF pair is stepped over whole so the next
    // line starts after both bytes. At the end of the text the loop stops.
    while (j > i && t[j - 1] == '\\' && j < t.size()) {
        // Continued: the next line belongs to it.
        if (t[j] == '\r' && j + 1 < t.size() && t[j + 1] == '\n') ++j;
        j = LineEnd(t, j + 1);
    }
    return j;
}

Size MatchComment1(const std::string& t, Size i) {
    if (t.compare(i, 2, "/*") != 0) return i;
    const Size e = t.find("*/", i + 2);
    // An unclosed block comment runs to the end of the text.
    return e == std::string::npos ? t.size() : e + 2;
}

Size MatchComment2(const std::string& t, Size i) {
    if (t.compare(i, 2, "//") != 0) return i;
    return LineEnd(t, i);
}

bool IsSymbolChar(char c) {
    switch (c) {
        case '/': case '+': case '-': case '*': case ':': case '=': case '<': case '>':
        case '&': case '|': case '^': case '.': return true;
        default: return false;
    }
}

Size MatchSymbol(const std::string& t, Size i) {
    Size j = i;
    while (j < t.size() && IsSymbolChar(t[j])) {
        // A comment after an operator ("x=/*...*/") is still a comment.
        if (j > i && (t.compare(j, 2, "/*") == 0 || t.compare(j, 2, "//") == 0)) break;
        ++j;
    }
    return j;
}

Size MatchSingle(const std::string& t, Size i) {
    switch (t[i]) {
        case '{': case '}': case '(': case ')': case '[': case ']': case ',': case ';': return i + 1;
        default: return i;
    }
}

Size MatchChar(const std::string& t, Size i) {
    if (t[i] != '\'') return i;
    Size j = i + 1;
    while (j < t.size() && !IsEol(t[j])) {
        // Ends after the next quote on the line, or at the line end when there is none.
        if (t[j] == '\'') return j + 1;
        ++j;
    }
    return j;
}

struct Rule {
    Size (*match)(const std::string&, Size);
    CodeTokenType type;
    CodeStyle style;
};

Size MatchPreprocessor(const std::string& t, Size i) { return t[i] == '#' ? LineEnd(t, i) : i; }
Size MatchInteger(const std::string& t, Size i) { return Digits(t, i); }

const Rule kRules[] = {
    {MatchString, TokString, CodeString},
    {MatchName, TokIdentifier, CodeIdentifier},
    {MatchHex, TokHex, CodeNumber},
    {MatchFloat, TokFloat, CodeNumber},
    {MatchInteger, TokInteger, CodeNumber},
    {MatchDefine, TokPreprocessor, CodePreprocessor},
    {MatchPreprocessor, TokPreprocessor, CodePreprocessor},
    {MatchComment1, TokComment, CodeComment},
    {MatchComment2, TokComment, CodeComment},
    {MatchSymbol, TokSymbol, CodeSymbol},
    {MatchSingle, TokSymbol, CodeSymbol},
    {MatchChar, TokChar, CodeString},
};

}  // namespace

const std::vector<std::string>& CodeKeywords() {
    // std::binary_search needs this list in ascending byte order, where "_" sorts before lowercase
    // letters; a word added out of place would never be found.
    static const std::vector<std::string> words = {
        "__asm", "__automated", "__cdecl", "__classid", "__closure", "__declspec", "__dispid", "__except",
        "__export", "__fastcall", "__finally", "__import", "__inline", "__int64", "__msfastcall", "__msreturn",
        "__pascal", "__property", "__published", "__stdcall", "__try", "__uuidof", "_asm", "_cdecl", "_export",
        "_fastcall", "_import", "_pascal", "_stdcall", "asm", "auto", "bool", "break", "case", "catch", "cdecl",
        "char", "class", "const", "continue", "default", "delete", "do", "double", "else", "enum", "explicit",
        "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
        "new", "operator", "pascal", "private", "protected", "public", "register", "return", "short", "signed",
        "sizeof", "static", "struct", "switch", "this", "throw", "true", "try", "typedef", "typeid", "typename",
        "union", "unsigned", "uuid", "virtual", "void", "volatile", "wchar_t", "while"};
    return words;
}

bool IsCodeKeyword(const std::string& word) {
    const auto& words = CodeKeywords();
    return std::binary_search(words.begin(), words.end(), word);
}

std::vector<CodeToken> CodeTokens(const std::string& text) {
    std::vector<CodeToken> tokens;
    Size i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || IsEol(c)) {
            ++i;
            continue;
        }
        bool taken = false;
        for (const Rule& r : kRules) {
            const Size end = r.match(text, i);
            if (end == i) continue;
            CodeToken tok{static_cast<int>(i), static_cast<int>(end - i), r.type, r.style};
            if (r.type == TokIdentifier && IsCodeKeyword(text.substr(i, end - i))) tok.style = CodeKeyword;
            tokens.push_back(tok);
            i = end;
            taken = true;
            break;
        }
        // A character no rule takes, such as "@" or a lone "~", is stepped over and yields no
        // token.
        if (!taken) ++i;
    }
    return tokens;
}

std::vector<CodeFold> CodeFolds(const std::string& text) {
    // Line starts.
    std::vector<Size> starts{0};
    for (Size i = 0; i < text.size(); ++i) {
        // A CR LF pair counts as one line break, and a lone CR or LF also ends a line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\r' || text[i] == '\n') starts.push_back(i + 1);
    }
    std::vector<CodeFold> folds(starts.size());
    std::vector<int> delta(starts.size(), 0);
    std::vector<int> lowest(starts.size(), 0);  // lowest running change inside the line
    auto lineOf = [&](int pos) {
        // upper_bound finds the first line start after pos, and the one before it is the line
        // holding pos.
        return static_cast<Size>(std::upper_bound(starts.begin(), starts.end(), static_cast<Size>(pos)) -
                                 starts.begin() - 1);
    };
    for (const CodeToken& t : CodeTokens(text)) {
        int d = 0;
        if (t.type == TokSymbol && t.length == 1 && text[t.start] == '{') d = 1;
        else if (t.type == TokSymbol && t.length == 1 && text[t.start] == '}') d = -1;
        else if (t.type == TokPreprocessor && text.compare(t.start, 3, "#if") == 0) d = 1;
        else if (t.type == TokPreprocessor && text.compare(t.start, 6, "#endif") == 0) d = -1;
        if (!d) continue;
        const Size line = lineOf(t.start);
        delta[line] += d;
        // lowest records how far the closes dip below the line's starting level before later
        // opens, e.g. "} else {" runs -1 and then 0.
        lowest[line] = std::min(lowest[line], delta[line]);
    }
    int level = 0;
    for (Size l = 0; l < starts.size(); ++l) {
        folds[l].level = level;
        // "} else {" closes one range and opens another: a header too.
        folds[l].header = delta[l] - lowest[l] > 0;
        // Extra closes never push the level below 0, so a stray "}" does not shift the lines after
        // it.
        level = std::max(0, level + delta[l]);
    }
    return folds;
}

}  // namespace qm
