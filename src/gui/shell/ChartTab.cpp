#include "shell/ChartTab.h"

#include <QVBoxLayout>

#include "canvas/ChartMouse.h"
#include "canvas/ChartView.h"
#include "chart/OBox.h"

namespace qm {

ChartTab::ChartTab(Program& program, QWidget* parent)
    : QWidget(parent), box_(std::make_unique<TOBox>(program)) {
    view_ = new ChartView(*box_, this);
    mouse_ = new ChartMouse(*view_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

ChartTab::~ChartTab() {
    delete view_;  // the view lets go of the box first
    view_ = nullptr;
    mouse_ = nullptr;  // went with the view
}

}  // namespace qm
