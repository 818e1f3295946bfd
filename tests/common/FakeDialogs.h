#pragma once
// Scripted dialogs for headless tests: records every call and returns queued answers.
#include <deque>
#include <string>
#include <vector>

#include "support/Dialogs.h"

namespace qm::test {

struct Shown {
    std::string what;  // "message", "choose", "chooseString", "enterText", "timed"
    std::string text;  // message text (or caption for text entry)
    int kind = 0;      // message kind
    std::string extra; // choices, advice, title...
};

class FakeDialogs : public Dialogs {
public:
    std::vector<Shown> shown;
    std::deque<bool> yesAnswers;        // message() of kind 1; default No
    std::deque<int> choices;            // choose(); default 0
    std::deque<std::string> strings;    // chooseString() / enterText(); empty queue = cancel
    std::vector<int> waits;

    bool message(const std::string& text, int kind) override {
        shown.push_back({"message", text, kind, {}});
        if (kind != MsgQuestion) return false;
        if (yesAnswers.empty()) return false;
        bool a = yesAnswers.front();
        yesAnswers.pop_front();
        return a;
    }
    int choose(const std::string& message, const std::string& list, const std::string& caption,
               bool red) override {
        shown.push_back({"choose", message, 0, caption + "\n" + list});
        if (choices.empty()) return 0;
        int c = choices.front();
        choices.pop_front();
        return c;
    }
    bool chooseString(const std::string& title, std::string& value, int, bool, int options) override {
        shown.push_back({"chooseString", value, options, title});
        return take(value);
    }
    bool enterText(const std::string& caption, std::string& text) override {
        shown.push_back({"enterText", caption, 0, text});
        return take(text);
    }
    void timedMessage(int ms, const std::string& msg, const std::string& advice) override {
        shown.push_back({"timed", msg, ms, advice});
    }
    void wait(std::uint16_t ms, bool) override { waits.push_back(ms); }

    // Texts of the message() calls only, in order.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& s : shown)
            if (s.what == "message") out.push_back(s.text);
        return out;
    }
    const Shown* lastMessage() const {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->what == "message") return &*it;
        return nullptr;
    }

private:
    bool take(std::string& out) {
        if (strings.empty()) return false;
        out = strings.front();
        strings.pop_front();
        return true;
    }
};

}  // namespace qm::test
