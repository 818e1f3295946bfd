#pragma once
// The tab control of open charts (_Classeur). A key press marks the control
// (tag 1) so that the tab change it may cause is refused; mouse changes go
// through. Close buttons only report the request: the housekeeping timer acts
// on it at its next tick.
#include <QTabWidget>

namespace qm {

class ChartTab;

class ChartTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit ChartTabs(QWidget* parent = nullptr);

    ChartTab* chartTab(int index) const;
    ChartTab* activeTab() const;

    // Makes a tab active from the program's own commands (never refused).
    void activate(int index);
    // Removes a tab; the change of active tab this causes is never refused.
    void removeChartTab(int index);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The close button report, cleared when taken.
    bool takeCloseRequest();
    bool closeRequested() const { return closeRequested_; }

signals:
    // A tab became active and was accepted.
    void tabSelected(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onCurrentChanged(int index);

    int tag_ = 0;
    int accepted_ = -1;
    bool programmatic_ = false;
    bool reverting_ = false;
    bool closeRequested_ = false;
};

}  // namespace qm
