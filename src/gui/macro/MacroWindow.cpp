/*
 * Puts a dialog around a MacroSession. The session does the work, and its callbacks tell the
 * window when a preview chart appears or goes and when the code pane needs new text. The list,
 * name field and buttons forward to the session, after which sync mirrors the session's names,
 * selection and placing permission back into the widgets. filling_ keeps those updates from being
 * fed back as new selections. prepare opens the session for one insertion point and positions the
 * window, Go then runs it modally, and every way out closes the session.
 */
#include "macro/MacroWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

#include "canvas/CanvasInteraction.h"
#include "canvas/ChartView.h"
#include "chart/OBox.h"
#include "chart/Program.h"
#include "support/CodeTokens.h"
#include "text/AscLexer.h"
#include "support/Encoding.h"
#include "support/WindowPlacement.h"

namespace qm {

namespace {
// The starting size, also handed to RestoreSize on the first placing.
constexpr int kWidth = 634;
constexpr int kHeight = 493;
}  // namespace

MacroWindow::MacroWindow(Program& program, const QString& folder, QWidget* parent)
    : QDialog(parent), program_(program), session_(program, folder.toStdString()) {
    setObjectName(QStringLiteral("MacroForm"));
    setWindowTitle(QStringLiteral("Use a macro-structure"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(kWidth, kHeight);
    setSizeGripEnabled(true);

    auto* split = new QSplitter(Qt::Horizontal, this);
    sbHolder_ = new QWidget(split);
    sbHolder_->setObjectName(QStringLiteral("sbHolder"));
    auto* sbLayout = new QVBoxLayout(sbHolder_);
    sbLayout->setContentsMargins(0, 0, 0, 0);
    auto* right = new QSplitter(Qt::Vertical, split);
    MacList_ = new QListWidget(right);
    MacList_->setObjectName(QStringLiteral("MacList"));
    MacList_->setMouseTracking(true);
    sxEdit_ = new QsciScintilla(right);
    sxEdit_->setObjectName(QStringLiteral("sxEdit"));
    // The main window's "asc" highlighter, its first format on the pane's colour.
    auto* lexer = new AscLexer(sxEdit_);
    sxEdit_->setFont(lexer->defaultFont(0));
    lexer->setPaper(sxEdit_->paper(), 0);
    sxEdit_->setLexer(lexer);
    sxEdit_->setTabWidth(4);
    // Margins 0 to 2 are set to zero width, so the pane shows only the code, with no margin area.
    sxEdit_->setMarginWidth(0, 0);
    sxEdit_->setMarginWidth(1, 0);
    sxEdit_->setMarginWidth(2, 0);
    sxEdit_->setUtf8(true);
    sxEdit_->viewport()->setMouseTracking(true);
    // Zooming out never makes the code smaller than its reading size.
    connect(sxEdit_, &QsciScintilla::SCN_ZOOM, this, [this] {
        // Zoom levels below 0 are taken back to 0. For example, zooming out to -1 ends at the
        // normal size.
        if (sxEdit_->SendScintilla(QsciScintillaBase::SCI_GETZOOM) < 0) sxEdit_->zoomTo(0);
    });
    // The preview side gets three parts of the width, against two for the list and code.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    Panel1_ = new QWidget(this);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    Panel1_->setMouseTracking(true);
    auto* rows = new QVBoxLayout(Panel1_);
    auto* bottom = new QHBoxLayout;
    AideLab_ = new QLabel(QStringLiteral("Help"), Panel1_);
    AideLab_->setObjectName(QStringLiteral("AideLab"));
    QPalette blue = AideLab_->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    AideLab_->setPalette(blue);
    QFont bold = AideLab_->font();
    bold.setBold(true);
    AideLab_->setFont(bold);
    // The help line has a row of its own, as wide as its longest text from the start:
    // a new text never resizes the window.
    int help = 0;
    for (const char* text : {"Help", "Click on modules to modify", "Choose a macro. You can use keyboard arrows",
                             "Change zoom"})
        help = std::max(help, AideLab_->fontMetrics().horizontalAdvance(QString::fromLatin1(text)));
    // The label's margin is counted on both sides, plus 4 pixels of slack. The Ignored policy
    // keeps the size hint of the current text out of the layout.
    AideLab_->setMinimumWidth(help + 2 * AideLab_->margin() + 4);
    AideLab_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bZoom_ = new QToolButton(Panel1_);
    bZoom_->setObjectName(QStringLiteral("bZoom"));
    bZoom_->setText(QStringLiteral("Zoom"));
    SPLab_ = new QLabel(QStringLiteral("In subroutine"), Panel1_);
    SPLab_->setObjectName(QStringLiteral("SPLab"));
    edSP_ = new QLineEdit(Panel1_);
    edSP_->setObjectName(QStringLiteral("edSP"));
    // The subroutine field is at least 18 'x' characters wide.
    edSP_->setMinimumWidth(edSP_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 18);
    bImplanter_ = new QPushButton(Panel1_);
    bImplanter_->setObjectName(QStringLiteral("bImplanter"));
    bImplanter_->setDefault(true);
    bCancel_ = new QPushButton(QStringLiteral("Cancel"), Panel1_);
    bCancel_->setObjectName(QStringLiteral("bCancel"));
    bottom->addWidget(bZoom_);
    bottom->addSpacing(8);
    bottom->addWidget(SPLab_);
    bottom->addWidget(edSP_, 1);
    bottom->addSpacing(8);
    bottom->addWidget(bImplanter_);
    bottom->addWidget(bCancel_);
    rows->addWidget(AideLab_);
    rows->addLayout(bottom);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split, 1);
    layout->addWidget(Panel1_);

    // The filter only turns mouse moves into help text. Mouse tracking on these widgets lets moves
    // arrive without a button pressed.
    for (QWidget* w : {static_cast<QWidget*>(MacList_), MacList_->viewport(), sxEdit_->viewport(), Panel1_})
        w->installEventFilter(this);

    connect(MacList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row changes made while filling_ is on come from fillList or sync, not from the user. Row
        // -1 comes from clearing the list.
        if (filling_ || row < 0) return;
        session_.Select(row);
        sync();
    });
    connect(edSP_, &QLineEdit::textChanged, this, [this] { edSPChange(); });
    connect(bZoom_, &QToolButton::clicked, this, [this] { bZoomClick(); });
    connect(bImplanter_, &QPushButton::clicked, this, [this] { bImplanterClick(); });
    connect(bCancel_, &QPushButton::clicked, this, [this] { bCancelClick(); });

    // Through these callbacks the view sb_ is rebuilt when the session has a new preview, and
    // dropped just before the old one goes.
    session_.onPreviewCreated = [this] { showPreview(); };
    session_.beforePreviewDestroyed = [this] { dropPreview(); };
    session_.onPaneText = [this] {
        sxEdit_->setText(FromCp(session_.PaneText()));
        // New code reads from its start, whatever the pane showed before.
        sxEdit_->setCursorPosition(0, 0);
        sxEdit_->SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, 0ul);
    };
}

MacroWindow::~MacroWindow() {
    // The view lets go of the preview before the preview goes.
    delete sb_;
    sb_ = nullptr;
    // Cleared so that Close cannot call dropPreview on a window that is being destroyed; sb_ is
    // already gone.
    session_.beforePreviewDestroyed = nullptr;
    session_.Close();
}

void MacroWindow::showPreview() {
    // A preview replacing another drops the old view first. The new view goes into the holder's
    // layout.
    delete sb_;
    sb_ = new ChartView(*session_.Preview(), sbHolder_);
    sb_->setObjectName(QStringLiteral("sb"));
    sb_->viewport()->setCursor(Qt::ArrowCursor);
    sbHolder_->layout()->addWidget(sb_);
    // Mouse moves over the new view also reach eventFilter for the help text.
    sb_->viewport()->installEventFilter(this);
    // A single click on a module with source text opens its editing; nothing is dragged.
    sb_->onMousePress = [this](QMouseEvent* e, QPoint page) {
        TOBox* preview = session_.Preview();
        // Only a left click is handled, and only while a preview exists.
        if (!preview || e->button() != Qt::LeftButton) return;
        CanvasInteraction look(*preview);
        TFigure* m = look.moduleAt({page.x(), page.y()});
        // The module must answer the click in the session's terms, and the program must offer an
        // editor; otherwise the click does nothing.
        if (m && session_.AnswersClick(*m) && program_.editModule) {
            program_.editModule(*m);
            // The pane shows the code of what the preview now holds.
            session_.Retranslate();
        }
    };
    sb_->show();
}

void MacroWindow::dropPreview() {
    delete sb_;
    sb_ = nullptr;
}

void MacroWindow::fillList() {
    // While filling_ is on, the currentRowChanged signals sent by clear, addItem and setCurrentRow
    // are not passed to the session.
    filling_ = true;
    MacList_->clear();
    for (const std::string& n : session_.Names()) MacList_->addItem(FromCp(n));
    MacList_->setCurrentRow(session_.Selected());
    filling_ = false;
}

void MacroWindow::sync() {
    // Comparing name counts alone decides whether the list is rebuilt. Otherwise only the selected
    // row is brought in line.
    if (MacList_->count() != static_cast<int>(session_.Names().size())) fillList();
    if (MacList_->currentRow() != session_.Selected()) {
        filling_ = true;
        MacList_->setCurrentRow(session_.Selected());
        filling_ = false;
    }
    // The placing button follows the session's permission.
    bImplanter_->setEnabled(session_.PlaceEnabled());
}

void MacroWindow::prepare(int insertX, int insertY, char groupLetter) {
    // The name field empties without reloading: the session does that once
    // the new preview exists.
    edSP_->blockSignals(true);
    edSP_->clear();
    edSP_->blockSignals(false);
    bImplanter_->setText(QStringLiteral("Place this structure"));
    // Without a current chart, the session is not opened, and the list and window position are
    // left as they were.
    TOBox* user = program_.current;
    if (!user) return;
    MacroInsertion at;
    // The insertion coordinates are narrowed to 16 bits for the MacroInsertion.
    at.InsertX = static_cast<std::int16_t>(insertX);
    at.InsertY = static_cast<std::int16_t>(insertY);
    at.GroupLetter = groupLetter;
    session_.Open(*user, at);
    // The first opening shows the first structure rather than an empty preview.
    if (session_.Selected() < 0 && !session_.Names().empty()) session_.Select(0);
    // fillList and sync come after Open, so the list and button reflect the library and the
    // selection just loaded.
    fillList();
    sync();
    place();
}

void MacroWindow::place() {
    if (!sized_) {
        // The remembered size is restored only on the first placing. Afterwards the window keeps
        // whatever size it was left at.
        RestoreSize(*this, QSize(kWidth, kHeight));
        sized_ = true;
    }
    // At the right edge of the main window's screen, wholly on it.
    FitContent(*this);
    const QRect area = AvailableArea(parentWidget());
    const QSize frame = FrameSize(*this);
    // x leaves 3 pixels between the frame and the right edge, and y centres the frame vertically.
    // Example: an area 1920 wide starting at 0, with a 650-pixel frame, gives x = 1919 + 1 - 650 -
    // 3 = 1267.
    PlaceOnScreen(*this, QPoint(area.right() + 1 - frame.width() - 3, area.top() + (area.height() - frame.height()) / 2),
                  parentWidget());
}

void MacroWindow::Go(int insertX, int insertY, char groupLetter) {
    prepare(insertX, insertY, groupLetter);
    // Without a saved chart from Open there is nothing to place, so no modal loop runs.
    if (!session_.SavedChart()) return;
    exec();
}

void MacroWindow::MacListClick() {
    session_.MacListClick();
    sync();
}

void MacroWindow::edSPChange() {
    session_.SetSubroutineName(ToCp(edSP_->text()));
    fillList();
    sync();
}

void MacroWindow::bZoomClick() { session_.ToggleZoom(); }

void MacroWindow::bImplanterClick() {
    // A failed Place leaves the window open. A successful one closes it, and closeEvent then
    // closes the session.
    if (session_.Place()) close();
}

void MacroWindow::bCancelClick() { reject(); }

void MacroWindow::reject() {
    // Escape, the cancel button and the close box all hand the chart back.
    FormClose();
    QDialog::reject();
}

void MacroWindow::FormClose() { session_.Close(); }

void MacroWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    QDialog::closeEvent(event);
}

void MacroWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // OnScreen tells the session whether the window is visible; hideEvent clears it.
    session_.OnScreen = true;
    // The structure loaded before the window showed still needs its code in the pane.
    if (sxEdit_->text().isEmpty() && session_.Selected() >= 0) session_.MacListClick();
    // The list would take the focus and, with it, select its first entry.
    edSP_->setFocus();
}

void MacroWindow::hideEvent(QHideEvent* event) {
    session_.OnScreen = false;
    // The size is remembered on every hide, for RestoreSize at a later first placing.
    RememberSize(*this);
    QDialog::hideEvent(event);
}

bool MacroWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if ((sb_ && watched == sb_->viewport()) || watched == sxEdit_->viewport())
            AideLab_->setText(QStringLiteral("Click on modules to modify"));
        else if (watched == MacList_ || watched == MacList_->viewport())
            AideLab_->setText(QStringLiteral("Choose a macro. You can use keyboard arrows"));
        else if (watched == Panel1_)
            AideLab_->setText(QStringLiteral("Change zoom"));
    }
    // The filter never consumes an event: every event still goes on to its widget.
    return QDialog::eventFilter(watched, event);
}

}  // namespace qm
