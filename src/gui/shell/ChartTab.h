#pragma once
// One tab of the main window (TTab): a chart box and the view that shows it.
// The tab owns the chart box; closing the tab frees it.
#include <QString>
#include <QWidget>
#include <memory>

namespace qm {

class ChartMouse;
class ChartView;
class Program;
class TOBox;

class ChartTab : public QWidget {
    Q_OBJECT
public:
    ChartTab(Program& program, QWidget* parent = nullptr);
    ~ChartTab() override;

    TOBox& Box() const { return *box_; }
    ChartView* view() const { return view_; }
    // The mouse work on the chart; lives as long as the view.
    ChartMouse* mouse() const { return mouse_; }

    // The chart's full path; empty for a chart without a file.
    const QString& path() const { return path_; }
    void setPath(const QString& path) { path_ = path; }

private:
    std::unique_ptr<TOBox> box_;
    ChartView* view_;
    ChartMouse* mouse_ = nullptr;
    QString path_;
};

}  // namespace qm
