/*
 * Refuses tab changes that come from the keyboard. keyPressEvent sets tag 1, and onCurrentChanged
 * then switches back to the last accepted tab. Mouse presses and the wheel on the tab bar clear
 * the tag. activate and removeChartTab set programmatic_, so their changes always pass. A close
 * button only makes its tab active and raises a flag, which takeCloseRequest hands out once.
 */
#include "shell/ChartTabs.h"

#include <QKeyEvent>
#include <QTabBar>

#include "shell/ChartTab.h"

namespace qm {

ChartTabs::ChartTabs(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("_Classeur"));
    setTabsClosable(true);
    setMovable(false);
    setDocumentMode(true);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideRight);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    tabBar()->installEventFilter(this);
    tabBar()->setToolTip(QString());
    connect(this, &QTabWidget::currentChanged, this, &ChartTabs::onCurrentChanged);
    connect(this, &QTabWidget::tabCloseRequested, this, [this](int index) {
        activate(index);
        closeRequested_ = true;
    });
}

ChartTab* ChartTabs::chartTab(int index) const { return qobject_cast<ChartTab*>(widget(index)); }

ChartTab* ChartTabs::activeTab() const { return chartTab(currentIndex()); }

void ChartTabs::activate(int index) {
    programmatic_ = true;
    setCurrentIndex(index);
    programmatic_ = false;
}

void ChartTabs::removeChartTab(int index) {
    programmatic_ = true;
    removeTab(index);
    programmatic_ = false;
    // With no tab left, the next tab to become current is accepted whatever the tag.
    if (count() == 0) accepted_ = -1;
}

bool ChartTabs::takeCloseRequest() {
    const bool r = closeRequested_;
    closeRequested_ = false;
    return r;
}

void ChartTabs::onCurrentChanged(int index) {
    if (reverting_) return;
    // A change also passes when no tab has been accepted yet, or when the accepted index is out of
    // range: with accepted_ 3 and 3 tabs, it passes.
    const bool allowed = programmatic_ || tag_ == 0 || accepted_ < 0 || accepted_ >= count();
    // The tag is cleared on every change, so one key press refuses at most one change.
    tag_ = 0;
    if (!allowed) {
        // Guards the setCurrentIndex below, which would otherwise re-enter this handler.
        reverting_ = true;
        setCurrentIndex(accepted_);
        reverting_ = false;
        return;
    }
    accepted_ = index;
    emit tabSelected(index);
}

bool ChartTabs::eventFilter(QObject* watched, QEvent* event) {
    // A click on the tab bar is the mouse at work: let the change through.
    if (watched == tabBar() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
        tag_ = 0;
    return QTabWidget::eventFilter(watched, event);
}

void ChartTabs::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab and its kin would switch tabs from the keyboard.
    tag_ = 1;
    // Ignored, the key still goes on to the parent widget.
    event->ignore();
}

}  // namespace qm
