#pragma once
// The help window: one HTML topic at a time, with back, forward and contents.
#include <QRect>
#include <QWidget>

class QTextBrowser;
class QUrl;
class QToolButton;

namespace qm {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* owner);
    // Shows the topic file; false when it cannot be read.
    bool showTopic(const QString& path);
    // Shows a page of the help (a local file, possibly with an anchor).
    bool showPage(const QUrl& url);
    void setHome(const QString& path) { home_ = path; }
    QTextBrowser* browser() const { return browser_; }

private:
    void placeOnScreen();
    void keepOnScreen();

    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    QString home_;
    bool placed_ = false;
    QRect room_;
};

}  // namespace qm
