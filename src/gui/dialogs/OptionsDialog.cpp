/*
 * Builds the options dialog from check boxes in three groups and moves their states between the
 * dialog and Settings. Go fills the boxes from ReadOptions on each opening and runs the dialog
 * modally; while it is open, only the Bold lines box acts at once, passing its click to
 * BoldLinesClicked with the current chart. done reads the boxes once and stores them through
 * StoreOptions only on OK. It hands them to CloseOptions on every close, then after OK calls
 * onStored and handles pending events before it repaints the current chart, if any.
 */
#include "dialogs/OptionsDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "chart/OBox.h"
#include "shell/WindowLook.h"
#include "support/Settings.h"
#include "support/WindowPlacement.h"

namespace qm {

namespace {

// Adds a check box to the group's layout, which must already exist (Group makes it) since layout()
// is dereferenced; the tool tip is set only for a non-empty hint.
QCheckBox* Box(QGroupBox* group, const QString& caption, const QString& hint = QString()) {
    auto* b = new QCheckBox(caption, group);
    if (!hint.isEmpty()) b->setToolTip(hint);
    group->layout()->addWidget(b);
    return b;
}

// The vertical layout made here is owned by the group and is the one Box adds to.
QGroupBox* Group(QWidget* parent, const QString& title) {
    auto* g = new QGroupBox(title, parent);
    new QVBoxLayout(g);
    return g;
}

}  // namespace

// Qt::Tool makes this a tool window over its parent; the boxes start unchecked and get their
// states from fill on each Go.
OptionsDialog::OptionsDialog(Settings& settings, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Tool), settings_(settings), dialogs_(dialogs) {
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(QStringLiteral("Options"));
    ApplyWindowLook(*this);

    QGroupBox* info = Group(this, QStringLiteral("Information"));
    hints_ = Box(info, QStringLiteral("Hint"), QStringLiteral("Recommended for new user"));
    messages_ = Box(info, QStringLiteral("Messages"));
    sound_ = Box(info, QStringLiteral("Sound"));
    QGroupBox* files = Group(this, QStringLiteral("Files"));
    openLast_ = Box(files, QStringLiteral("Open the last at startup"), QStringLiteral("If one user\n"));
    backup_ = Box(files, QStringLiteral("Create backup while saving"), QStringLiteral("Preferable"));
    QGroupBox* graphic = Group(this, QStringLiteral("Graphic actions"));
    superposition_ = Box(graphic, QStringLiteral("Tolerate arrow-module superposition"),
                         QStringLiteral("links are not\nmodified"));
    useGrid_ = Box(graphic, QStringLiteral("Use grid"), QStringLiteral("Preferable"));
    bold_ = Box(graphic, QStringLiteral("Bold lines"));
    coordinates_ = Box(graphic, QStringLiteral("Visibles coordinates"));

    // Both buttons have auto-default turned off, so focus on one does not make it the button that
    // Return presses.
    defaults_ = new QPushButton(QStringLiteral("&By default"), this);
    defaults_->setToolTip(QStringLiteral("Configure with\ndefault parameters"));
    defaults_->setAutoDefault(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setAutoDefault(false);

    // The chart's line weight follows a click at once, before OK or any close, and the current
    // chart is looked up at each click, so it may be none.
    connect(bold_, &QCheckBox::clicked, this, [this](bool on) { BoldLinesClicked(current(), on); });
    connect(defaults_, &QPushButton::clicked, this, [this] {
        // When ApplyDefaultOptions reports failure nothing else happens; otherwise onDefaults runs
        // and fill then shows the settings it wrote.
        if (!ApplyDefaultOptions(settings_, dialogs_)) return;
        if (onDefaults) onDefaults();
        fill();
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* left = new QVBoxLayout;
    left->addWidget(info);
    left->addWidget(files);
    auto* right = new QVBoxLayout;
    right->addWidget(graphic);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaults_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

// The superposition box maps to noSuperposition; done takes this snapshot before the dialog
// closes.
OptionsView OptionsDialog::boxes() const {
    OptionsView v;
    v.hints = hints_->isChecked();
    v.messages = messages_->isChecked();
    v.sound = sound_->isChecked();
    v.openLast = openLast_->isChecked();
    v.backup = backup_->isChecked();
    v.noSuperposition = superposition_->isChecked();
    v.useGrid = useGrid_->isChecked();
    v.boldLines = bold_->isChecked();
    v.showCoordinates = coordinates_->isChecked();
    return v;
}

// Reads the stored options afresh, so ticks left unsaved by an earlier Cancel are discarded.
void OptionsDialog::fill() {
    const OptionsView v = ReadOptions(settings_);
    hints_->setChecked(v.hints);
    messages_->setChecked(v.messages);
    sound_->setChecked(v.sound);
    openLast_->setChecked(v.openLast);
    backup_->setChecked(v.backup);
    superposition_->setChecked(v.noSuperposition);
    useGrid_->setChecked(v.useGrid);
    bold_->setChecked(v.boldLines);  // "clicked" only: setting the box leaves the chart alone
    coordinates_->setChecked(v.showCoordinates);
}

bool OptionsDialog::Go() {
    // A call while the dialog is already shown only brings it forward and returns false, so no
    // second exec is nested inside the first.
    if (isVisible()) {
        raise();
        activateWindow();
        return false;
    }
    fill();
    // Sized first so that the centring uses the final size.
    adjustSize();
    CentreOn(*this, parentWidget());
    return exec() == QDialog::Accepted;
}

// Runs for OK, Escape and the window's close button alike, since reject also ends here.
void OptionsDialog::done(int result) {
    const OptionsView v = boxes();
    if (result == QDialog::Accepted) StoreOptions(settings_, v);
    // CloseOptions gets the box states and the current chart on every close, whether or not they
    // were stored.
    CloseOptions(settings_, v, current());
    QDialog::done(result);
    if (result == QDialog::Accepted) {
        if (onStored) onStored();
        // Only after OK are pending events handled, before the repaint of the current chart below.
        QCoreApplication::processEvents();
    }
    if (TOBox* box = current()) box->Repaint();
}

}  // namespace qm
