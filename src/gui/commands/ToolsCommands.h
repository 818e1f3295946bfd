#pragma once
// The Tools and Help menus' own commands: "Update" (every chart closed first)
// and the about window.
#include <QDialog>
#include <QObject>
#include <functional>

class QLabel;

namespace qm {

class MainWindow;

// "A&bout": the product name, its version and licence, the system's version
// and the processor.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);
    // "%d.%d   Build : %d" with the system's name.
    static QString VersionLine(int major, int minor, int build, const QString& system);
    // The processor family of an architecture name as Qt reports it.
    static QString ProcessorFamily(const QString& architecture);
    QString systemText() const;
    QString versionText() const;
    QString licenceText() const;

private:
    QLabel* version_;
    QLabel* licence_;
    QLabel* system_;
};

class ToolsCommands : public QObject {
    Q_OBJECT
public:
    // Connects "Update" and "A&bout"; owned by the window.
    explicit ToolsCommands(MainWindow& window);

    // "Update": closes every chart, then opens the web update window, which
    // the update module installs here. A chart the user kept open stops it.
    void UpdateClick();
    std::function<void()> openWebUpdate;

    AboutDialog* about() const { return about_; }

private:
    MainWindow& window_;
    AboutDialog* about_;
};

}  // namespace qm
