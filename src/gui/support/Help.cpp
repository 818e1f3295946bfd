/*
 * Maps context numbers to topic files beside the help file and shows them in a HelpViewer made on
 * first need under owner. viewer_ is a QPointer, so a destroyed viewer reads as null and the next
 * call makes a new one with the help file as its home.
 */
#include "support/Help.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "support/HelpViewer.h"

namespace qm {

QString Help::topicFile(int context) const {
    if (context <= 0) return file_;
    // Example: with file_ ".../Doc/help/index.htm", context 2 gives ".../Doc/help/context2.htm".
    return QFileInfo(file_).dir().filePath(QStringLiteral("context%1.htm").arg(context));
}

HelpViewer* Help::viewer() const { return viewer_; }

HelpViewer* Help::ensureViewer() {
    if (!viewer_) {
        viewer_ = new HelpViewer(owner_);
        viewer_->setHome(file_);
    }
    return viewer_;
}

bool Help::showPage(const QUrl& url) {
    if (!QFileInfo(url.toLocalFile()).isFile()) return false;
    return ensureViewer()->showPage(url);
}

// A missing help file gives a warning; a topic the viewer cannot show gives an error naming the
// context.
bool Help::show(int context) {
    if (!QFileInfo(file_).isFile()) {
        dialogs_.message("Cannot find the CHM help file..", MsgWarning);
        return false;
    }
    if (!ensureViewer()->showTopic(topicFile(context))) {
        dialogs_.message("Cannot find help context " + std::to_string(context) + " in .chm file", MsgError);
        return false;
    }
    return true;
}

}  // namespace qm
