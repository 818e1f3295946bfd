#pragma once
// The property and option dialogs of the main window, made once and reused:
// module editing (double click, "&Modify description", a comment's "&Edit"),
// the chart properties, the options and the arrow head place.
#include <QObject>

namespace qm {

class ArrowHeadDialog;
class ChartPropertiesDialog;
class MainWindow;
class ModulePropertiesDialog;
class OptionsDialog;
class TFigure;

class PropertyCommands : public QObject {
    Q_OBJECT
public:
    // Connects "&Options" and installs the module editing on the program; owned by the window.
    explicit PropertyCommands(MainWindow& window);
    ~PropertyCommands() override;

    // Module editing of a module of the current chart.
    void EditModule(TFigure& m);
    // "&Modify description" and a comment's "&Edit": on the current module.
    void EditCurrentModule();
    // The page menu's "P&roperties".
    void ChartProperties();
    // "&Options".
    void Options();
    // The link menu's "&Move arrow head".
    void ArrowHead();

    ModulePropertiesDialog* moduleDialog() const { return module_; }
    ChartPropertiesDialog* chartDialog() const { return chart_; }
    OptionsDialog* optionsDialog() const { return options_; }
    ArrowHeadDialog* arrowHeadDialog() const { return arrowHead_; }

private:
    MainWindow& window_;
    ModulePropertiesDialog* module_;
    ChartPropertiesDialog* chart_;
    OptionsDialog* options_;
    ArrowHeadDialog* arrowHead_;
};

}  // namespace qm
