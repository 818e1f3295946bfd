#pragma once
// The arrow head dialog (TDepFlecheForm) "Arrow head place": a slider from the
// link's origin to its end puts the arrow head on one of its points.
#include <QDialog>

class QSlider;

namespace qm {

class TOBox;

class ArrowHeadDialog : public QDialog {
    Q_OBJECT
public:
    explicit ArrowHeadDialog(QWidget* parent = nullptr);

    // Opens on the chart's selected link; false when it was not shown (no
    // link owner, or no link on that output).
    bool Go(TOBox& box);

    QSlider* slider() const { return slider_; }

private:
    QSlider* slider_;
    TOBox* box_ = nullptr;
    bool firstMove_ = true;
};

}  // namespace qm
