/*
 * Provides a window that edits one INI-style file in Scintilla beside an outline tree. Text is
 * read and written as Windows-1252 bytes with CRLF line ends. Each edit restarts a 300 ms timer
 * that rebuilds the outline, and caret moves make the tree follow. Go opens a file or shows given
 * text, and can run its own event loop until the window hides. Closing asks whether to save
 * modified text and records the window's size.
 */
#include "text/TextFileWindow.h"

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

#include <algorithm>

#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrintDialog>
#include <QSaveFile>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

#include "text/IniLexer.h"
#include "text/IniOutlineView.h"
#include "support/Encoding.h"
#include "support/FileDialogs.h"
#include "support/FileSystem.h"
#include "support/WindowPlacement.h"

namespace qm {

TextFileWindow::TextFileWindow(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window), dialogs_(dialogs) {
    editor_ = new QsciScintilla(this);
    lexer_ = new IniLexer(editor_);
    editor_->setLexer(lexer_);
    editor_->setUtf8(true);
    editor_->setEolMode(QsciScintilla::EolWindows);
    editor_->setFolding(QsciScintilla::BoxedTreeFoldStyle);
    editor_->setMarginLineNumbers(0, true);
    editor_->setMarginWidth(0, QStringLiteral("00000"));
    editor_->setCaretLineVisible(true);
    editor_->setCaretLineBackgroundColor(QColor(245, 245, 255));
    editor_->setWrapMode(QsciScintilla::WrapNone);
    // Both the editor and its viewport are filtered: key events reach the editor, while mouse
    // events reach its viewport.
    editor_->installEventFilter(this);
    editor_->viewport()->installEventFilter(this);

    // The tree of sections and keys beside the text, following the caret.
    outline_ = new IniOutlineView(this);
    split_ = new QSplitter(Qt::Horizontal, this);
    split_->addWidget(outline_);
    split_->addWidget(editor_);
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    split_->setChildrenCollapsible(true);
    setCentralWidget(split_);
    // Single-shot and restarted by every edit, so the outline is rebuilt once typing pauses for
    // 300 ms rather than on each key.
    outlineTimer_ = new QTimer(this);
    outlineTimer_->setSingleShot(true);
    outlineTimer_->setInterval(300);
    connect(outlineTimer_, &QTimer::timeout, this, &TextFileWindow::refreshOutline);
    connect(editor_, &QsciScintilla::cursorPositionChanged, outline_,
            [this](int line, int) { outline_->followLine(line); });
    // Choosing an item moves the caret to the start of its line and scrolls the line into view.
    connect(outline_, &IniOutlineView::lineChosen, this, [this](int line) {
        editor_->setCursorPosition(line, 0);
        editor_->ensureLineVisible(line);
    });

    buildMenus();
    connect(editor_, &QsciScintilla::textChanged, this, [this] {
        save_->setEnabled(true);
        outlineTimer_->start();
    });
    // The tree takes what its longest usual key needs; the text keeps the rest.
    const int treeWidth = outline_->fontMetrics().horizontalAdvance(QStringLiteral("Link0_PointsNumber = 000")) + 40;
    // The text pane gets 720 pixels. On a screen 900 pixels wide the window is capped at 860, and
    // the text pane takes 860 minus the tree's width.
    int width = treeWidth + 720;
    if (QScreen* s = screen()) width = std::min(width, s->availableGeometry().width() - 40);
    resize(width, 600);
    split_->setSizes({treeWidth, width - treeWidth});
    // By default the file pickers open the shared file dialogs with this window as their parent.
    pickOpenFile = [this](const QString& start, const QString& filter) {
        return PickOpenFile(this, start, filter);
    };
    pickSaveFile = [this](const QString& proposed, const QString& filter) {
        return PickSaveFile(this, proposed, filter, true);
    };
}

void TextFileWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    open_ = file->addAction(QStringLiteral("&Open"), this, &TextFileWindow::openFile);
    save_ = file->addAction(QStringLiteral("S&ave"), this, &TextFileWindow::save);
    save_->setShortcut(QKeySequence::Save);
    file->addAction(QStringLiteral("S&ave as"), this, &TextFileWindow::saveAs);
    file->addAction(QStringLiteral("Print"), this, &TextFileWindow::print);
    file->addSeparator();
    file->addAction(QStringLiteral("&Quit"), this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    undo_ = edit->addAction(QStringLiteral("&Undo"), editor_, &QsciScintilla::undo);
    undo_->setShortcut(QKeySequence::Undo);
    edit->addAction(QStringLiteral("Cu&t"), editor_, &QsciScintilla::cut);
    copy_ = edit->addAction(QStringLiteral("C&opy"), editor_, &QsciScintilla::copy);
    edit->addAction(QStringLiteral("&Paste"), editor_, &QsciScintilla::paste);
    edit->addAction(QStringLiteral("&Select all"), editor_, [this] { editor_->selectAll(true); });
}

void TextFileWindow::Go(const QString& path, const QString* text, bool modal) {
    setWindowTitle(path);
    path_ = path;
    // Size and centring are set only on the first call, with the current size as the fallback when
    // no size was stored.
    if (!placed_) {
        // Centred the first time; after that it stays where the user put it.
        RestoreSize(*this, size());
        CentreOnScreen(*this, parentWidget());
        placed_ = true;
    }
    // Text handed in is shown as modified with Save enabled; Open is disabled while it is shown.
    if (text) {
        show();
        QString t = *text;
        editor_->setText(t);
        editor_->convertEols(QsciScintilla::EolWindows);
        open_->setEnabled(false);
        editor_->setModified(true);
        save_->setEnabled(true);
    } else {
        // When FileTest fails, the window is neither shown nor changed.
        if (!FileTest(dialogs_, path)) return;
        open_->setEnabled(true);
        show();
        load(path);
        editor_->setModified(false);
        save_->setEnabled(false);
    }
    undo_->setEnabled(false);
    copy_->setEnabled(false);
    refreshOutline();
    raise();
    activateWindow();
    // Modality takes effect when a window is shown, hence the hide and show. The local loop then
    // waits for events until the window is hidden, for example by closing it, and Go returns only
    // then.
    if (modal) {
        setWindowModality(Qt::ApplicationModal);
        hide();
        show();
        QEventLoop loop;
        while (isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
        setWindowModality(Qt::NonModal);
    }
}

void TextFileWindow::refreshOutline() {
    // Stopping the timer keeps a pending rebuild from running again straight after this one.
    outlineTimer_->stop();
    outline_->setText(ToCp(editor_->text()));
    int line = 0, index = 0;
    editor_->getCursorPosition(&line, &index);
    outline_->followLine(line);
}

bool TextFileWindow::load(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        dialogs_.message(ToCp(QStringLiteral("Cannot read \"") + path + QStringLiteral("\"")), MsgError);
        return false;
    }
    editor_->setText(FromCp(f.readAll().toStdString()));
    editor_->convertEols(QsciScintilla::EolWindows);
    // Clearing the undo history keeps Undo from taking the editor back to the text that was there
    // before the load.
    editor_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    return true;
}

bool TextFileWindow::writeTo(const QString& path) {
    QString text = editor_->text();
    // Line ends are first reduced to LF and then all made CRLF, so mixed ends come out uniform
    // without doubling a CR: "a\r\nb\nc" becomes "a\r\nb\r\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const std::string bytes = ToCp(text);
    // QSaveFile replaces the target only on commit; a failed open, a short write or a failed
    // commit shows the error with its reason and leaves the file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) || !f.commit()) {
        dialogs_.message(ToCp(QStringLiteral("Cannot write \"") + path + QStringLiteral("\"\r\r") + f.errorString()),
                         MsgError);
        return false;
    }
    return true;
}

void TextFileWindow::save() {
    if (!writeTo(path_)) return;
    editor_->setModified(false);
    dialogs_.timedMessage(300, "File saved", "Please wait");
    save_->setEnabled(false);
}

void TextFileWindow::openFile() {
    // Opens in the current file's folder; an empty result means the dialog was cancelled.
    const QString file = pickOpenFile(QFileInfo(path_).path(), QStringLiteral("Tous fichiers (*)"));
    if (file.isEmpty()) return;
    if (load(file)) {
        path_ = file;
        editor_->setModified(false);
        save_->setEnabled(false);
        refreshOutline();
    }
}

void TextFileWindow::saveAs() {
    const QString file =
        pickSaveFile(path_, QStringLiteral("Fichiers INI, ALT (*.ini *.alt *.Ini *.Alt);;Tous fichiers (*)"));
    // A copy elsewhere: the window's own file is still unsaved.
    if (!file.isEmpty()) writeTo(file);
}

void TextFileWindow::print() {
    QsciPrinter printer;
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // With no range given, printRange prints the whole document.
    printer.printRange(editor_);
}

// Copy follows the selection and Undo the editor's history; both are refreshed after each mouse or
// key release in the editor.
void TextFileWindow::updateEditActions() {
    copy_->setEnabled(editor_->hasSelectedText());
    undo_->setEnabled(editor_->isUndoAvailable());
}

bool TextFileWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ || watched == editor_->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            updateEditActions();
        } else if (event->type() == QEvent::KeyRelease) {
            // After the key has done its work.
            updateEditActions();
        } else if (event->type() == QEvent::KeyPress) {
            // Any key press in the editor enables Save, before the key is handled.
            save_->setEnabled(true);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TextFileWindow::closeEvent(QCloseEvent* event) {
    // The size is recorded before the question, so it is kept even when the close is cancelled.
    RememberSize(*this);
    if (editor_->isModified()) {
        // Declining the question or a successful write both clear the modified flag and let the
        // window close; only a failed write keeps it open.
        if (dialogs_.message("The text has been modified\r\rSave it ?", MsgQuestion) && !writeTo(windowTitle())) {
            event->ignore();  // the write failed: keep the text on screen rather than lose it
            return;
        }
        editor_->setModified(false);
    }
    event->accept();
}

bool TextFileWindow::event(QEvent* event) {
    // Every activation refits the window to the screen's available height.
    if (event->type() == QEvent::WindowActivate) fitScreenHeight();
    return QMainWindow::event(event);
}

void TextFileWindow::fitScreenHeight() {
    const QRect avail = AvailableArea(parentWidget() ? parentWidget() : this);
    // Keeps the frame's left edge and width, puts its top at the area's top and makes it 2 pixels
    // shorter than the area.
    const QRect want(frameGeometry().left(), avail.top(), frameGeometry().width(), avail.height() - 2);
    if (frameGeometry() != want) {
        move(want.left(), want.top());
        // The client height is the frame height minus the frame's extra. For example, an area 1040
        // high and a frame 30 taller than its client give a client height of 1008.
        resize(width(), want.height() - (frameGeometry().height() - height()));
    }
}

}  // namespace qm
