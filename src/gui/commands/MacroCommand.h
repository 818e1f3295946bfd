#pragma once
// The "Macro-structure" button: opens the macro window aimed under the
// current module, with the chart's next group letter.
#include <QObject>

namespace qm {

class MainWindow;
class MacroWindow;

class MacroCommand : public QObject {
    Q_OBJECT
public:
    // Connects the window's macro button; owned by the window.
    explicit MacroCommand(MainWindow& window);

    void bMacroClick();
    MacroWindow* macroWindow() const { return form_; }

private:
    MainWindow& window_;
    MacroWindow* form_ = nullptr;
};

}  // namespace qm
