#pragma once
// The Dialogs port on Qt widgets: message boxes, the small dialogs and waits.
// The dialogs are made once and reused, each call filling them anew.
#include <QPointer>

#include "support/Dialogs.h"

class QWidget;

namespace qm {

class ChoiceDialog;
class StringChoiceDialog;
class TextEntryDialog;
class TimedMessage;

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* mainWindow = nullptr);
    ~QtDialogs() override;

    bool message(const std::string& text, int kind) override;
    int choose(const std::string& message, const std::string& choices, const std::string& caption,
               bool red) override;
    bool chooseString(const std::string& title, std::string& value, int width, bool nearActive,
                      int options) override;
    bool enterText(const std::string& caption, std::string& text) override;
    void timedMessage(int milliseconds, const std::string& message, const std::string& advice) override;
    void wait(std::uint16_t milliseconds, bool quiet) override;

    ChoiceDialog* choiceDialog() const;
    StringChoiceDialog* stringChoiceDialog() const;
    TextEntryDialog* textEntryDialog() const;
    TimedMessage* timedMessageWindow() const;

private:
    QWidget* messageParent() const;

    QPointer<QWidget> main_;
    // Parented to the main window when there is one; whichever goes first frees them.
    QPointer<ChoiceDialog> choice_;
    QPointer<StringChoiceDialog> stringChoice_;
    QPointer<TextEntryDialog> textEntry_;
    QPointer<TimedMessage> timed_;
};

// The message text as shown: Windows-1252 to Unicode, each CR a line break.
QString MessageText(const std::string& text);

}  // namespace qm
