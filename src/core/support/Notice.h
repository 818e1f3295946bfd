#pragma once
// The notice about an incomplete installation, given at most once per run.
#include <string>

#include "support/Dialogs.h"

namespace qm {

constexpr const char* kMakerWebSite = "https://quillmap.org";

class InstallNotice {
public:
    // Shows the notice the first time only; true when it was shown.
    bool Show(Dialogs& dialogs, const std::string& text);
    bool pending() const { return pending_; }

private:
    bool pending_ = true;
};

}  // namespace qm
