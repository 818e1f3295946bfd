/*
 * Shows a modal, stay-on-top slider that moves the selected link's arrow head along the link. Go
 * gets the range and the current place from OpenArrowHead, fills the slider, then keeps the box in
 * box_ while exec runs. Each slider move in that time calls SetArrowHeadPosition with the box, the
 * new value and firstMove_.
 */
#include "dialogs/ArrowHeadDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "props/ArrowHeadPlace.h"
#include "support/WindowPlacement.h"

namespace qm {

ArrowHeadDialog::ArrowHeadDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("DepFlecheForm"));
    setWindowTitle(QStringLiteral("Arrow head place"));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    slider_->setMinimumWidth(220);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 12, 8, 12);
    layout->addWidget(new QLabel(QStringLiteral("Origin"), this));
    layout->addWidget(slider_, 1);
    layout->addWidget(new QLabel(QStringLiteral("End"), this));
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        // box_ is null outside Go, so a value change made while the dialog is not running touches
        // no chart.
        if (box_) SetArrowHeadPosition(*box_, v, firstMove_);
    });
}

bool ArrowHeadDialog::Go(TOBox& box) {
    const auto range = OpenArrowHead(box);
    if (!range) return false;
    {
        // Blocked so that setting the range and the start value does not reach the handler above
        // and move the arrow head.
        const QSignalBlocker block(slider_);
        slider_->setRange(0, range->maximum);
        slider_->setValue(range->position);
    }
    box_ = &box;
    // Set to true at every opening and passed along with each move.
    firstMove_ = true;
    adjustSize();
    CentreOn(*this, parentWidget());
    exec();
    // Cleared once exec returns, so the slider is no longer tied to this chart.
    box_ = nullptr;
    return true;
}

}  // namespace qm
