#pragma once
// The file commands: new (empty or from a template), open, recent files,
// save with backup and example protection, save as, close, export as text.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QAction;

namespace qm {

class ChartTab;
class MainWindow;

class FileCommands : public QObject {
    Q_OBJECT
public:
    explicit FileCommands(MainWindow& window);

    // The file dialogs, replaceable for tests: each returns "" when cancelled.
    std::function<QString(const QString& startFolder, const QString& filter)> pickOpenFile;
    std::function<QString(const QString& proposed, const QString& filter)> pickSaveFile;

    // Template names joined by the separator, then "Empty page", the separator
    // and "Empty page with auto link" (only "Empty page" without templates).
    QString ListeModeles(const QString& separator);
    void NewButtonClick();
    void ModelClick(QAction* item);
    void ModelChoice(const QString& choice);
    // Opens a chart file in a new tab; true when a new tab was filled.
    bool ChargeSource(const QString& path, bool asTemplate);
    // Opens a chart kept by the recovery files in a new tab, marked modified,
    // with the path it belongs to (empty for a chart never saved).
    bool OpenRecovered(const QString& path, const std::string& stream);
    bool FormatOk(const QString& path);
    void Open();
    void MenuReouvrir();
    void ActReouvrir();
    void RouvrirClick(int slot);
    // Save and SaveAs return true when the chart was written.
    bool Save();
    bool SaveAs();
    // False when the chart stays open because the save the user asked for failed.
    bool Close();
    void CloseAllOthers();
    // False when a chart stayed open.
    bool CloseAll();
    void Quit();
    void ExportAsText();

    // The Files menu is about to show: templates and the close items.
    void filesMenuOpening();
    const QString& openStartFolder() const { return openStartFolder_; }

private:
    // A new tab whose chart could not be read goes again.
    void dropTab(ChartTab* tab);
    // A chart just read: settings, scheme, caption, path (empty: "NoName").
    void showLoaded(ChartTab* tab, const QString& path, const QString& caption);
    QString templateFile(const QString& choice) const;
    void connectActions();

    MainWindow& w_;
    QString openStartFolder_;
};

}  // namespace qm
