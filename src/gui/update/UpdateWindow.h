#pragma once
// The update window (TMsjForm, "Quick update by web"): the coloured log,
// the progress of a transfer, the proxy in use, Download, Install and Cancel.
#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace qm {

class WebUpdate;
struct UpdateConfig;

class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    explicit UpdateWindow(QWidget* parent = nullptr);

    // Opens the window and runs the check, with this configuration (default: the settings').
    void Go();
    void Go(const UpdateConfig& config);

    // A line "---------" and then the text, both in colour ($00BBGGRR).
    void Journal(const QString& text, unsigned colour);

    void bTelechClick();
    void bInstallerClick();
    void bAnnulerClick();

    // Ends the program once the updater runs.
    std::function<void()> terminate;
    // Shows an error box (the window goes on after it).
    std::function<void(const QString&)> showError;

    QTextEdit* log() const { return rEd_; }
    QPushButton* downloadButton() const { return bTelech_; }
    QPushButton* installButton() const { return bInstaller_; }
    QPushButton* cancelButton() const { return bAnnuler_; }
    QLabel* counter() const { return lab_; }
    QProgressBar* progressBar() const { return progress_; }
    QGroupBox* proxyGroup() const { return proxyGroup_; }
    WebUpdate* engine() const { return engine_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTextEdit* rEd_;
    QProgressBar* progress_;
    QLabel* lab_;
    QGroupBox* proxyGroup_;
    QLabel* proxyName_;
    QLabel* proxyPort_;
    QPushButton* bTelech_;
    QPushButton* bInstaller_;
    QPushButton* bAnnuler_;
    WebUpdate* engine_ = nullptr;
    bool showDots_ = false;
    bool busy_ = false;  // a step runs inside one of the handlers
};

}  // namespace qm
