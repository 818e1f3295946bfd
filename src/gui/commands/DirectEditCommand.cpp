/*
 * Lends the main window's floating QTextEdit to one chart tab for direct editing, and serves as
 * that chart's DirectEditor port, so the core DirectText reads and writes the editor's text, box,
 * colour and visibility through it. DirectEditClick creates the DirectText for the current chart
 * and hooks the chart's mouse interaction, scroll bars and discardDirectEdit callback to it;
 * switchOff and release undo those links. The window's timer notices when another command turned
 * the mode off or the tab went away, and releases the editor then. Text crosses between the
 * editor's Unicode with \n line ends and the core's Windows-1252 with \r\n, and positions cross
 * between window and page coordinates through pageOrigin.
 */
#include "commands/DirectEditCommand.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>
#include <QTextEdit>
#include <QTimer>
#include <Qsci/qsciscintilla.h>

#include "canvas/ChartMouse.h"
#include "canvas/ChartView.h"
#include "chart/OBox.h"
#include "shell/ChartTab.h"
#include "shell/ChartTabs.h"
#include "shell/MainWindow.h"
#include "support/Encoding.h"

namespace qm {

namespace {

const char* const kEditorHint = "Mouse wheel to enlarge editor";

// The text commands act on whichever editor has the focus, else on the
// direct-edit editor when it is shown (its own menu was used).
template <typename Run>
void OnFocused(QTextEdit* direct, Run run) {
    // Order matters: a focused editor of any of the three kinds wins over the direct editor, and
    // with nothing suitable focused and the direct editor hidden the command does nothing.
    QWidget* w = QApplication::focusWidget();
    if (auto* t = qobject_cast<QTextEdit*>(w)) run(*t);
    else if (auto* l = qobject_cast<QLineEdit*>(w)) run(*l);
    else if (auto* s = qobject_cast<QsciScintilla*>(w)) run(*s);
    else if (direct->isVisible()) run(*direct);
}

// The overloads let one generic lambda erase on any of the three editor types; QLineEdit::del
// removes the selection or, with none, the character after the cursor.
void Erase(QTextEdit& t) { t.textCursor().removeSelectedText(); }
void Erase(QLineEdit& l) { l.del(); }
void Erase(QsciScintilla& s) { s.removeSelectedText(); }

}  // namespace

DirectEditCommand::DirectEditCommand(MainWindow& window)
    : QObject(&window), window_(window), editor_(window.dirEdit()) {
    // Plain text only: what is pasted reaches the core as bare lines, and the context menu is
    // shown through this object's event filter.
    editor_->setAcceptRichText(false);
    editor_->setContextMenuPolicy(Qt::DefaultContextMenu);
    editor_->installEventFilter(this);
    connect(editor_, &QTextEdit::textChanged, this, [this] {
        // tab_ is a QPointer and becomes null once its tab is destroyed, so typing reaches the
        // core only while the DirectText's tab still exists.
        if (direct_ && tab_) direct_->Edited();
    });
    buildMenu();
    connect(window.actions().directEdit, &QAction::triggered, this, &DirectEditCommand::DirectEditClick);
    // Selecting a tab releases the button: the chart left keeps what was typed.
    connect(window.tabs(), &ChartTabs::tabSelected, this, [this] {
        if (direct_ && tab_ != window_.activeTab()) switchOff();
    });
    connect(window.timer(), &QTimer::timeout, this, [this] {
        // Another command (printing) may have switched the mode off, or closed the chart.
        if (direct_ && (!tab_ || !direct_->on())) {
            // Close runs only while the tab still exists; release then unhooks whatever is left
            // either way.
            if (tab_) direct_->Close();
            release();
        }
        // Unchecked on every tick while no DirectText exists, so the button cannot stay down after
        // a refused or outside switch-off.
        if (!direct_) window_.actions().directEdit->setChecked(false);
    });
}

DirectEditCommand::~DirectEditCommand() = default;

void DirectEditCommand::buildMenu() {
    // The menu's Qt parent is the editor widget, so the editor owns and deletes it.
    popup_ = new QMenu(editor_);
    popup_->setObjectName(QStringLiteral("puDirEdit"));
    enlarge_ = popup_->addAction(QStringLiteral("&Enlarge"));
    connect(enlarge_, &QAction::triggered, this, &DirectEditCommand::EnlargeClick);
    popup_->addSeparator();
    auto text = [this](const QString& caption, QKeySequence key, const QString& hint, auto run) {
        auto* a = new QAction(caption, this);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetShortcut);  // the editor has its own keys
        // The hint's part before '|' becomes the tooltip and the rest the status tip: "Cut|Cut
        // selected items" gives "Cut" and "Cut selected items"; without a '|', indexOf gives -1
        // and both get the whole hint.
        const int bar = hint.indexOf('|');
        a->setToolTip(hint.left(bar));
        a->setStatusTip(hint.mid(bar + 1));
        connect(a, &QAction::triggered, this, [this, run] { OnFocused(editor_, run); });
        return a;
    };
    cut_ = text(QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), QStringLiteral("Cut|Cut selected items"),
                [](auto& e) { e.cut(); });
    copy_ = text(QStringLiteral("C&opy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                 QStringLiteral("Copy|Copy selected items"), [](auto& e) { e.copy(); });
    selectAll_ = text(QStringLiteral("&Select all"), QKeySequence(Qt::CTRL | Qt::Key_A),
                      QStringLiteral("Select all|Select all the document"), [](auto& e) { e.selectAll(); });
    paste_ = text(QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V),
                  QStringLiteral("Paste|Insert from clipboard"), [](auto& e) { e.paste(); });
    undo_ = text(QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), QStringLiteral("Undo|Undo last action"),
                 [](auto& e) { e.undo(); });
    erase_ = text(QStringLiteral("&Erase"), QKeySequence(Qt::Key_Delete), QStringLiteral("Erase|Remove selected items"),
                  [](auto& e) { Erase(e); });
    popup_->addActions({cut_, copy_, selectAll_, paste_, undo_});
    popup_->addSeparator();
    // Offered, but bound to nothing.
    removeEmpty_ = popup_->addAction(QStringLiteral("&Remove empty lines"));
}

void DirectEditCommand::DirectEditClick(bool down) {
    QAction* button = window_.actions().directEdit;
    TOBox* box = window_.current();
    ChartTab* tab = window_.activeTab();
    // The button acts only when the current box is the active tab's own box; otherwise it pops
    // back up and nothing changes.
    if (!box || !tab || &tab->Box() != box) {
        button->setChecked(false);
        return;
    }
    if (!down) {
        switchOff();
        return;
    }
    // Switching on for another tab first switches the old one off, writing back its text, and an
    // existing DirectText for this same tab is reused.
    if (direct_ && tab_ != tab) switchOff();
    // DirectEditor is a private base, so the conversion to it is only accessible inside a member
    // like this one.
    DirectEditor& port = *this;
    if (!direct_) direct_ = std::make_unique<DirectText>(*box, port);
    tab_ = tab;
    const bool on = direct_->Switch(true, true);
    button->setChecked(on);
    // A refused switch releases everything, so no half-hooked state is left behind.
    if (!on) {
        release();
        return;
    }
    // The chart's mouse handling is given the DirectText here; release hands it nullptr again.
    tab->mouse()->interaction().setDirectText(direct_.get());
    // The editor floats on the window: a scroll takes it along with its module.
    for (QScrollBar* bar : {tab->view()->horizontalScrollBar(), tab->view()->verticalScrollBar()})
        scrolls_ << connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (direct_ && editor_->isVisible()) direct_->Centre();
        });
    // Lets the box close the editor from the core side; release sets it back to nullptr so the box
    // never calls into a released command.
    box->discardDirectEdit = [this] {
        if (direct_) direct_->Close();
    };
    editor_->setToolTip(QString::fromLatin1(kEditorHint));
}

void DirectEditCommand::switchOff() {
    window_.actions().directEdit->setChecked(false);
    if (!direct_) return;
    // release follows whether or not the tab still exists, so the editor is hidden and every hook
    // removed in both cases.
    if (tab_) direct_->Switch(false, true);
    release();
}

void DirectEditCommand::release() {
    // The scroll connections go first, so a late valueChanged cannot centre a DirectText that is
    // about to be reset.
    for (const auto& c : scrolls_) disconnect(c);
    scrolls_.clear();
    if (tab_) {
        tab_->mouse()->interaction().setDirectText(nullptr);
        tab_->Box().discardDirectEdit = nullptr;
    }
    editor_->hide();
    editor_->setToolTip(QString());
    direct_.reset();
    tab_ = nullptr;
}

void DirectEditCommand::EnlargeClick() {
    if (direct_ && tab_) direct_->Enlarge();
}

bool DirectEditCommand::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::ContextMenu) {
        // While direct edit is off the event is left to the QTextEdit, which shows its own default
        // menu.
        if (!direct_) return false;
        popup_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return false;
}

// The editor lives on the main window; the chart's page starts at the
// viewport's corner less the scroll position.
QPoint DirectEditCommand::pageOrigin() const {
    // Without a lent tab the origin is (0,0).
    if (!tab_) return {};
    ChartView* view = tab_->view();
    // Window point = page point + this origin. With the viewport at (10,50) in the window and
    // scrolled so that its corner shows page (200,0), the origin is (-190,50), and page (200,0)
    // lands at window (10,50).
    return view->viewport()->mapTo(&window_, QPoint(0, 0)) - view->toPage(QPoint(0, 0));
}

std::string DirectEditCommand::text() const {
    QString t = editor_->toPlainText();
    // The core keeps Windows line ends; setText reverses this, leaving any lone \r as it is.
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToCp(t);
}

void DirectEditCommand::setText(const std::string& text) {
    QString t = FromCp(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    editor_->setPlainText(t);
}

EditorBox DirectEditCommand::box() const {
    // The editor's window position less the page origin gives page coordinates, the inverse of
    // place.
    const QPoint at = editor_->pos() - pageOrigin();
    return {at.x(), at.y(), editor_->width(), editor_->height()};
}

void DirectEditCommand::place(const EditorBox& b) {
    // The Windows width is the least: the box widens about its centre until its
    // lines fit without scrolling sideways, keeping 3 pixels off the page's edge.
    const int needs = textWidth();
    EditorBox fit = b;
    // With left 100, width 80 and 140 needed: left becomes max(3, 100-30) = 70 and width 140, so
    // the centre stays at 170; from left 10 it clamps at 3 and the box shifts right.
    if (fit.width < needs) {
        fit.left = std::max(3, fit.left - (needs - fit.width) / 2);
        fit.width = needs;
    }
    editor_->setGeometry(QRect(pageOrigin() + QPoint(fit.left, fit.top), QSize(fit.width, fit.height)));
}

int DirectEditCommand::textWidth() const {
    const QFontMetrics fm(editor_->font());
    // Eight 'x' widths is the least, even for an empty text; each \n-separated line is measured on
    // its own.
    int widest = fm.horizontalAdvance(QLatin1Char('x')) * 8;
    for (const QString& line : editor_->toPlainText().split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    // Frame, document margins, the caret after the last character and the vertical scroll bar.
    const int pad = 2 * (editor_->frameWidth() + qCeil(editor_->document()->documentMargin())) +
                    fm.horizontalAdvance(QLatin1Char('x'));
    // The scroll bar's width is counted whether or not a bar is shown.
    return widest + pad + editor_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, editor_);
}

void DirectEditCommand::setColour(Colour c) {
    QPalette p = editor_->palette();
    // Only the Base role changes, that is the background behind the text.
    p.setColor(QPalette::Base, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    editor_->setPalette(p);
}

bool DirectEditCommand::shown() const { return editor_->isVisible(); }

void DirectEditCommand::show() {
    editor_->show();
    // raise puts the editor above its sibling widgets so the chart view does not cover it.
    editor_->raise();
}

void DirectEditCommand::hide() { editor_->hide(); }

}  // namespace qm
