#include "commands/PropertyCommands.h"

#include <QAction>
#include <QPointer>
#include <QToolBar>

#include "chart/OBox.h"
#include "chart/Program.h"
#include "commands/EditCommands.h"
#include "props/ModuleEditing.h"
#include "dialogs/ArrowHeadDialog.h"
#include "dialogs/ChartPropertiesDialog.h"
#include "shell/ChartTabs.h"
#include "shell/MainWindow.h"
#include "dialogs/ModulePropertiesDialog.h"
#include "dialogs/OptionsDialog.h"
#include "support/Help.h"

namespace qm {

PropertyCommands::PropertyCommands(MainWindow& window) : QObject(&window), window_(window) {
    module_ = new ModulePropertiesDialog(&window);
    module_->onHelp = [this](int context) { window_.help().show(context); };
    chart_ = new ChartPropertiesDialog(&window);
    options_ = new OptionsDialog(window.settings(), window.dialogs(), &window);
    options_->current = [this] { return window_.current(); };
    options_->onDefaults = [this] { window_.setHintsShown(window_.settings().Hints()); };
    options_->onStored = [this] {
        window_.actions().mouseBar->setVisible(window_.settings().ShowCoordinates());
    };
    arrowHead_ = new ArrowHeadDialog(&window);

    connect(window.actions().options, &QAction::triggered, this, [this] { Options(); });
    // The window's program may outlive this command while the window is torn down.
    QPointer<PropertyCommands> self(this);
    window.program().editModule = [self](TFigure& m) {
        if (self) self->EditModule(m);
    };
}

PropertyCommands::~PropertyCommands() = default;

void PropertyCommands::EditModule(TFigure& m) {
    qm::EditModule(m, [this](TFigure& which, char kind) { module_->Go(which, kind); });
}

void PropertyCommands::EditCurrentModule() {
    TOBox* box = window_.current();
    if (box && box->CurrentModule) EditModule(*box->CurrentModule);
}

void PropertyCommands::ChartProperties() {
    TOBox* box = window_.current();
    if (!box) return;
    // At the right of the chart area, just below the top toolbars.
    chart_->adjustSize();
    const QPoint tabs = window_.tabs()->mapTo(&window_, QPoint(0, 0));
    const QPoint topLeft = window_.mapToGlobal(QPoint(tabs.x() + window_.tabs()->width() - chart_->width(), tabs.y()));
    chart_->Go(*box, topLeft);
    // The buttons show what the chart now is: "B/W background" its black
    // background (what the button switches), "Shadow" its shadows.
    if (auto* edit = window_.findChild<EditCommands*>()) edit->syncChartButtons();
}

void PropertyCommands::Options() { options_->Go(); }

void PropertyCommands::ArrowHead() {
    if (TOBox* box = window_.current()) arrowHead_->Go(*box);
}

}  // namespace qm
