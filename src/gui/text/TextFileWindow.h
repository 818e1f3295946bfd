#pragma once
// The text file window: a small editor for INI-like text (exported charts)
// with the text's structure tree beside it, its own File and Edit menus,
// coloured printing and a save question.
#include <QMainWindow>
#include <functional>

#include "support/Dialogs.h"

class QAction;
class QSplitter;
class QTimer;
class QsciScintilla;

namespace qm {

class IniLexer;
class IniOutlineView;

class TextFileWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TextFileWindow(Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows text (marked modified) under path, or, without text, loads the file
    // (after the file test). Modal waits until the window closes.
    void Go(const QString& path, const QString* text, bool modal);

    const QString& path() const { return path_; }
    QsciScintilla* editor() const { return editor_; }
    IniLexer* lexer() const { return lexer_; }
    IniOutlineView* outline() const { return outline_; }
    // Builds the structure tree from the text now (typing rebuilds it after a pause).
    void refreshOutline();
    QAction* openAction() const { return open_; }
    QAction* saveAction() const { return save_; }
    QAction* undoAction() const { return undo_; }
    QAction* copyAction() const { return copy_; }

    // The file dialogs, replaceable for tests: each returns "" when cancelled.
    std::function<QString(const QString& start, const QString& filter)> pickOpenFile;
    std::function<QString(const QString& proposed, const QString& filter)> pickSaveFile;

    // Writes the editor's text (Windows-1252, CR LF) to a file; false after telling the user.
    bool writeTo(const QString& path);
    void save();
    // "&Open": loads another file, whose path is remembered; the caption stays.
    void openFile();
    // "S&ave as": writes a copy; the remembered path and the modified state stay.
    void saveAs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildMenus();
    bool load(const QString& path);
    void print();
    void updateEditActions();
    void fitScreenHeight();

    Dialogs& dialogs_;
    QsciScintilla* editor_;
    IniLexer* lexer_;
    IniOutlineView* outline_;
    QSplitter* split_;
    QTimer* outlineTimer_;
    QString path_;
    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* copy_ = nullptr;
    bool placed_ = false;
};

}  // namespace qm
