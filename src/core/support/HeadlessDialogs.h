#pragma once
// Dialogs for programs without a user: every message is kept, questions are
// answered No, choices take the first entry and text prompts are cancelled.
#include <string>
#include <vector>

#include "support/Dialogs.h"

namespace qm {

class HeadlessDialogs : public Dialogs {
public:
    struct Message {
        std::string text;
        int kind;
    };
    std::vector<Message> messages;

    bool message(const std::string& text, int kind) override {
        messages.push_back({text, kind});
        return false;
    }
    int choose(const std::string&, const std::string&, const std::string&, bool) override { return 0; }
    bool chooseString(const std::string&, std::string&, int, bool, int) override { return false; }
    bool enterText(const std::string&, std::string&) override { return false; }
    void timedMessage(int, const std::string&, const std::string&) override {}
    void wait(std::uint16_t, bool) override {}
};

}  // namespace qm
