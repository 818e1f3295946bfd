#pragma once
// The port through which the core talks to the user. Texts are Windows-1252
// with "\r" as the line break, exactly as the messages are written.
#include <cstdint>
#include <string>

namespace qm {

enum MessageKind : int { MsgInformation = 0, MsgQuestion = 1, MsgWarning = 2, MsgError = 3 };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Returns true exactly when the user answered Yes (kind 1).
    virtual bool message(const std::string& text, int kind) = 0;

    // Multiple choice: choices are "A|B|C|"; returns the index clicked.
    virtual int choose(const std::string& message, const std::string& choices,
                       const std::string& caption, bool red) = 0;

    // String choice: value in and out; true when confirmed.
    virtual bool chooseString(const std::string& title, std::string& value, int width,
                              bool nearActive, int options) = 0;

    // Multi-line text entry: text in and out; true on OK.
    virtual bool enterText(const std::string& caption, std::string& text) = 0;

    virtual void timedMessage(int milliseconds, const std::string& message,
                              const std::string& advice) = 0;

    // Waits while letting the user interface run (unless quiet).
    virtual void wait(std::uint16_t milliseconds, bool quiet) = 0;
};

}  // namespace qm
