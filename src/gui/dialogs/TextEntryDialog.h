#pragma once
// The text entry dialog: edit a multi-line text, OK or Cancel.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace qm {

class TextEntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit TextEntryDialog(QWidget* parent = nullptr);

    // text uses "\r\n" line breaks in and out; true on OK (text replaced).
    bool Go(const QString& caption, QString& text);

    QPlainTextEdit* editor() const { return editor_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QPlainTextEdit* editor_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace qm
