#pragma once
// The application object: an error that no command handles is shown to the
// user in a warning box instead of ending the program, once the unsaved
// charts are safe in their recovery files.
#include <QApplication>
#include <functional>
#include <string>

#include "support/Dialogs.h"

namespace qm {

// The heading line of the error box.
extern const char* const kErrorHeading;

// Shows heading + "\r\r" + the error's own message in a warning box.
void ReportError(Dialogs& dialogs, const std::string& what);

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }
    // Runs before an error is reported: the unsaved charts go to disk first.
    // The owner drops it again (a newer owner's stays).
    void setRescue(const void* owner, std::function<void()> rescue) {
        rescueOwner_ = owner;
        rescue_ = std::move(rescue);
    }
    void dropRescue(const void* owner) {
        if (owner == rescueOwner_) setRescue(nullptr, nullptr);
    }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void rescue();

    Dialogs* dialogs_ = nullptr;
    std::function<void()> rescue_;
    const void* rescueOwner_ = nullptr;
};

}  // namespace qm
