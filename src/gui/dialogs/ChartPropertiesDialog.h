#pragma once
// The chart properties dialog (TOrgaPropForm) "Properties": grid, module size,
// arrow heads, colours and the position of the drawing, each acting at once
// on the chart. One undo snapshot per opening covers every change.
#include <QDialog>
#include <QPoint>

#include "props/ChartProperties.h"

class QCheckBox;
class QPushButton;
class QSlider;
class QTimer;

namespace qm {

class TOBox;

class ChartPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChartPropertiesDialog(QWidget* parent = nullptr);

    // Opens on the chart with its top left corner at topLeft; returns the
    // states the "B/W background" and "Shadow" buttons take when it closes.
    ChartToolbarState Go(TOBox& box, QPoint topLeft);

    enum Position { Up, Down, Left, Right, FarLeft, FarRight, PositionCount };
    static constexpr int kRepeatMs = 200;

    QSlider* gridSlider() const { return grid_; }
    QSlider* widthSlider() const { return width_; }
    QSlider* heightSlider() const { return height_; }
    QSlider* arrowSizeSlider() const { return arrowSize_; }
    QCheckBox* fullBox() const { return full_; }
    QCheckBox* blackBox() const { return black_; }
    QCheckBox* noColourBox() const { return noColour_; }
    QCheckBox* shadowBox() const { return shadow_; }
    QPushButton* positionButton(Position p) const { return position_[p]; }
    QPushButton* closeButton() const { return close_; }
    QTimer* repeatTimer() const { return repeat_; }
    bool repaintPending() const { return repaintPending_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void fill(const ChartPropertiesView& v);
    void step();
    void pendingRepaint();
    void trackMouse(QWidget* w);

    TOBox* box_ = nullptr;
    QSlider* grid_;
    QSlider* width_;
    QSlider* height_;
    QSlider* arrowSize_;
    QCheckBox* full_;
    QCheckBox* black_;
    QCheckBox* noColour_;
    QCheckBox* shadow_;
    QPushButton* position_[PositionCount];
    QPushButton* close_;
    QTimer* repeat_;
    Position held_ = Up;
    bool repaintPending_ = false;
};

}  // namespace qm
