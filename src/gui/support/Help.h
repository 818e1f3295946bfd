#pragma once
// Help by context number over the HTML topics installed in Doc/help/:
// the help file is Doc/help/index.htm (the default topic, context 0 or below);
// the topic of context n is Doc/help/context<n>.htm beside it.
#include <QPointer>
#include <QString>

#include "support/Dialogs.h"

class QUrl;
class QWidget;

namespace qm {

class HelpViewer;

class Help {
public:
    Help(Dialogs& dialogs, QWidget* owner) : dialogs_(dialogs), owner_(owner) {}
    void setHelpFile(const QString& path) { file_ = path; }
    const QString& helpFile() const { return file_; }

    // The file of a context's topic (whether or not it exists).
    QString topicFile(int context) const;
    // Shows the topic; false (after the message) when it cannot.
    bool show(int context);
    // Shows a page of the help reached from a link elsewhere (the home page);
    // false when there is no such file.
    bool showPage(const QUrl& url);
    HelpViewer* viewer() const;

private:
    HelpViewer* ensureViewer();

    Dialogs& dialogs_;
    QWidget* owner_;
    QString file_;
    QPointer<HelpViewer> viewer_;
};

}  // namespace qm
