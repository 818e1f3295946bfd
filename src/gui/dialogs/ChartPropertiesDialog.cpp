/*
 * Shows a stay-on-top tool window whose sliders, check boxes and position buttons each apply their
 * change to the chart at once, through the setters declared with ChartPropertiesView. Go stores
 * the chart in box_ and fills the controls from OpenChartProperties with every signal blocked. It
 * then places the window, runs it modally, and after it closes returns what CloseChartProperties
 * reports. A position button keeps stepping through a timer for as long as it is held. A repaint
 * owed by a grid contrast change is made only on the next mouse move over the dialog or any of its
 * widgets.
 */
#include "dialogs/ChartPropertiesDialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "chart/OBox.h"
#include "shell/WindowLook.h"
#include "support/WindowPlacement.h"

namespace qm {

namespace {

// The range is 0..max, with a page step of 1 and a tick at every unit, so a click on the track
// moves one position at a time.
QSlider* Slider(QWidget* parent, Qt::Orientation o, int max) {
    auto* s = new QSlider(o, parent);
    s->setRange(0, max);
    s->setPageStep(1);
    s->setTickPosition(o == Qt::Horizontal ? QSlider::TicksBelow : QSlider::TicksRight);
    s->setTickInterval(1);
    return s;
}

// A slider between two small labels.
QWidget* Labelled(QWidget* parent, const QString& low, QSlider* s, const QString& high) {
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(low, w));
    // Slider created the slider under the group box; here it moves into the row widget so that it
    // sits between its two labels.
    s->setParent(w);
    l->addWidget(s, 1);
    l->addWidget(new QLabel(high, w));
    return w;
}

}  // namespace

ChartPropertiesDialog::ChartPropertiesDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("OrgaPropForm"));
    setWindowTitle(QStringLiteral("Properties"));
    ApplyWindowLook(*this);

    auto* gridGroup = new QGroupBox(QStringLiteral("Grid contrast"), this);
    grid_ = Slider(gridGroup, Qt::Horizontal, kGridContrastMax);
    grid_->setToolTip(QStringLiteral("If grid contrast = 0,\ngrid is not visible"));
    auto* gl = new QVBoxLayout(gridGroup);
    gl->addWidget(Labelled(gridGroup, QStringLiteral("No"), grid_, QStringLiteral("Maxi")));

    auto* sizeGroup = new QGroupBox(QStringLiteral("Modules size"), this);
    width_ = Slider(sizeGroup, Qt::Horizontal, kWidthSliderMax);
    width_->setToolTip(QStringLiteral("Link It will be necessary to modify the\nposition of certain vertical segments"));
    height_ = Slider(sizeGroup, Qt::Vertical, kHeightSliderMax);
    // With the appearance inverted, higher values lie lower on screen.
    height_->setInvertedAppearance(true);  // taller downward
    height_->setFixedHeight(70);
    auto* sl = new QHBoxLayout(sizeGroup);
    sl->addWidget(Labelled(sizeGroup, QStringLiteral("Mini"), width_, QStringLiteral("Maxi")), 1);
    sl->addWidget(height_);

    auto* arrowGroup = new QGroupBox(QStringLiteral("Arrow heads"), this);
    arrowSize_ = Slider(arrowGroup, Qt::Horizontal, kArrowSizeSliderMax);
    full_ = new QCheckBox(QStringLiteral("Full"), arrowGroup);
    auto* al = new QHBoxLayout(arrowGroup);
    al->addWidget(new QLabel(QStringLiteral("Size"), arrowGroup));
    al->addWidget(arrowSize_, 1);
    al->addWidget(full_);

    black_ = new QCheckBox(QStringLiteral("On black background"), this);
    noColour_ = new QCheckBox(QStringLiteral("No color"), this);
    shadow_ = new QCheckBox(QStringLiteral("Shadiness of modules"), this);

    auto* posGroup = new QWidget(this);
    auto* pl = new QGridLayout(posGroup);
    pl->setContentsMargins(0, 0, 0, 0);
    auto* posLabel = new QLabel(QStringLiteral("Position"), posGroup);
    posLabel->setToolTip(QStringLiteral("In A4 format"));
    // The glyphs are indexed by the Position enum, so their order must match Up, Down, Left,
    // Right, FarLeft, FarRight.
    const char* const texts[PositionCount] = {"\u2191", "\u2193", "\u2190", "\u2192", "\u21D0", "\u21D2"};
    for (int p = 0; p < PositionCount; ++p) {
        auto* b = new QPushButton(QString::fromUtf8(texts[p]), posGroup);
        b->setAutoDefault(false);
        b->setFixedSize(26, 22);
        position_[p] = b;
        // A press records the button, steps once straight away, then lets the timer repeat the
        // step every kRepeatMs (200 ms) until release. A one-second hold gives the first step plus
        // about five repeats.
        connect(b, &QPushButton::pressed, this, [this, p] {
            held_ = static_cast<Position>(p);
            step();
            repeat_->start();
        });
        connect(b, &QPushButton::released, this, [this] { repeat_->stop(); });
    }
    for (Position p : {Left, Right}) position_[p]->setToolTip(QStringLiteral("Small\ndisplacement"));
    for (Position p : {FarLeft, FarRight}) position_[p]->setToolTip(QStringLiteral("great\ndisplacement"));
    pl->addWidget(posLabel, 0, 0, 1, 4, Qt::AlignHCenter);
    pl->addWidget(position_[Up], 1, 1, 1, 2, Qt::AlignHCenter);
    pl->addWidget(position_[FarLeft], 2, 0);
    pl->addWidget(position_[Left], 2, 1);
    pl->addWidget(position_[Right], 2, 2);
    pl->addWidget(position_[FarRight], 2, 3);
    pl->addWidget(position_[Down], 3, 1, 1, 2, Qt::AlignHCenter);

    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    repeat_ = new QTimer(this);
    repeat_->setInterval(kRepeatMs);
    connect(repeat_, &QTimer::timeout, this, [this] { step(); });

    auto* flags = new QVBoxLayout;
    flags->addWidget(black_);
    flags->addWidget(noColour_);
    flags->addWidget(shadow_);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(flags);
    bottom->addWidget(posGroup);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(gridGroup);
    layout->addWidget(sizeGroup);
    layout->addWidget(arrowGroup);
    layout->addLayout(bottom);
    layout->addWidget(close_, 0, Qt::AlignHCenter);

    // Every control acts on the chart at once.
    connect(grid_, &QSlider::valueChanged, this, [this](int v) {
        // SetGridContrast returns whether a repaint is owed. The flag is not made here;
        // pendingRepaint makes it on the next mouse move.
        if (box_) repaintPending_ = SetGridContrast(*box_, v);
    });
    connect(width_, &QSlider::valueChanged, this, [this](int v) {
        if (box_) SetModuleWidthPosition(*box_, v);
    });
    connect(height_, &QSlider::valueChanged, this, [this](int v) {
        if (box_) SetModuleHeightPosition(*box_, v);
    });
    connect(arrowSize_, &QSlider::valueChanged, this, [this](int v) {
        if (box_) SetArrowSizePosition(*box_, v);
    });
    connect(full_, &QCheckBox::toggled, this, [this](bool on) {
        if (box_) SetFullArrowHead(*box_, on);
    });
    connect(black_, &QCheckBox::toggled, this, [this](bool on) {
        if (box_) SetBlackBackground(*box_, on);
    });
    connect(noColour_, &QCheckBox::toggled, this, [this](bool on) {
        if (box_) SetNoColour(*box_, on);
    });
    connect(shadow_, &QCheckBox::toggled, this, [this](bool on) {
        if (box_) SetShadows(*box_, on);
    });

    // Moves over a child widget do not reach the dialog's own mouseMoveEvent, so every child gets
    // an event filter as well.
    trackMouse(this);
}

void ChartPropertiesDialog::trackMouse(QWidget* w) {
    w->setMouseTracking(true);
    // The dialog itself is not filtered, because its own moves arrive through mouseMoveEvent.
    if (w != this) w->installEventFilter(this);
    // Recurses through direct children, which covers every widget that exists when the constructor
    // runs; widgets added later are not tracked.
    for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) trackMouse(child);
}

ChartToolbarState ChartPropertiesDialog::Go(TOBox& box, QPoint topLeft) {
    box_ = &box;
    // Reset at each opening, so no repaint left over from the previous chart is made on this one.
    repaintPending_ = false;
    // box_ is already set, but fill blocks every signal, so loading the values calls none of the
    // setters.
    fill(OpenChartProperties(box));
    adjustSize();
    PlaceOnScreen(*this, topLeft, parentWidget());
    exec();
    // Stops the timer in case a position button was still held when the window closed; otherwise
    // it would keep firing with box_ null.
    repeat_->stop();
    box_ = nullptr;
    // Uses the parameter, since box_ has just been cleared.
    return CloseChartProperties(box);
}

void ChartPropertiesDialog::fill(const ChartPropertiesView& v) {
    // Showing the chart's values must not change the chart (a width of 384
    // would otherwise become 380 as the slider lands on position 1).
    const QSignalBlocker b1(grid_), b2(width_), b3(height_), b4(arrowSize_), b5(full_), b6(black_),
        b7(noColour_), b8(shadow_);
    grid_->setValue(v.gridContrast);
    width_->setValue(v.width);
    height_->setValue(v.height);
    arrowSize_->setValue(v.arrowSize);
    full_->setChecked(v.fullArrowHead);
    black_->setChecked(v.blackBackground);
    noColour_->setChecked(v.noColour);
    shadow_->setChecked(v.shadows);
}

void ChartPropertiesDialog::step() {
    if (!box_) return;
    // FarLeft and FarRight send the same Left and Right keys as the short moves, and differ only
    // in the third argument. For example held_ == FarRight gives PositionStep(box,
    // ArrowKey::Right, true).
    static constexpr ArrowKey kKeys[PositionCount] = {ArrowKey::Up,   ArrowKey::Down,  ArrowKey::Left,
                                                      ArrowKey::Right, ArrowKey::Left, ArrowKey::Right};
    PositionStep(*box_, kKeys[held_], held_ == FarLeft || held_ == FarRight);
}

void ChartPropertiesDialog::pendingRepaint() {
    // The flag is cleared before the repaint, so any number of mouse moves give one repaint per
    // grid contrast change.
    if (!repaintPending_ || !box_) return;
    repaintPending_ = false;
    MakePendingRepaint(*box_);
}

bool ChartPropertiesDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only watches the event: it is still passed to the base filter and is not consumed.
    if (event->type() == QEvent::MouseMove) pendingRepaint();
    return QDialog::eventFilter(watched, event);
}

void ChartPropertiesDialog::mouseMoveEvent(QMouseEvent* event) {
    pendingRepaint();
    QDialog::mouseMoveEvent(event);
}

}  // namespace qm
