#pragma once
// How a module's strings go into a chart text and come back. The plain key
// ("Title=") is written as the program always wrote it, so every reader of
// chart texts reads it as before. When that form cannot carry the string (a
// lone CR or LF, a line break in Symbol or File, a "£" that would read back as
// a line break, blanks at its ends, more than 2047 characters), an exact key
// ("TitleExact=") follows it with the string percent-encoded, and this program
// reads that one instead. A value wholly in quotes still loses them, as chart
// texts have always been read.
#include <optional>
#include <string>

namespace qm {

enum class TextField { Title, Symbol, Hint, File, Text };

struct WrittenValue {
    std::string plain;                // the value of the plain key, on one line
    std::optional<std::string> exact; // the value of the exact key, when needed
};

// The key name of a field and of its exact form.
const char* FieldKey(TextField field);
std::string ExactKey(TextField field);

WrittenValue WriteTextValue(TextField field, const std::string& value);

// The string from the plain key's value (as the key=value reader gives it) or,
// when present, from the exact key's whole value.
std::string ReadTextValue(TextField field, const std::optional<std::string>& plain,
                          const std::optional<std::string>& exact);

// Percent-encoding of the exact key: "%" and control bytes always, blanks and
// quotes at either end.
std::string EncodeExact(const std::string& s);
std::string DecodeExact(const std::string& s);

}  // namespace qm
