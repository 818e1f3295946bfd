/*
 * pending_ is cleared before the message is shown, so every later call shows nothing and returns
 * false.
 */
#include "support/Notice.h"

namespace qm {

bool InstallNotice::Show(Dialogs& dialogs, const std::string& text) {
    const bool show = pending_;
    pending_ = false;
    if (show)
        dialogs.message("Your software is not entirely up to date..\r\r" + text +
                            "\r\rIt would be necessary to download the last version on \" " + kMakerWebSite + " \"",
                        MsgInformation);
    return show;
}

}  // namespace qm
