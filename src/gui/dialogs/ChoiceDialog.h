#pragma once
// The multiple-choice dialog: one click on a choice answers it, and only a
// choice closes it.
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QTextEdit;
class QVBoxLayout;

namespace qm {

class ChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChoiceDialog(QWidget* parent = nullptr);

    // choices: "A|B|C|" (each choice followed by "|"). Shows the dialog modal
    // and returns the index clicked (-1 when there was nothing to choose).
    int Choisir(const QString& message, const QString& choices, const QString& caption, bool red);
    // Fills and sizes the dialog without showing it.
    void fill(const QString& message, const QString& choices, const QString& caption, bool red);

    int chosenIndex() const { return index_; }
    const QString& chosenText() const { return text_; }
    QGroupBox* choiceGroup() const { return group_; }
    QTextEdit* messageBox() const { return message_; }

    void reject() override {}  // Escape does not close it

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QTextEdit* message_;
    QGroupBox* group_;
    QVBoxLayout* itemsLayout_;
    QButtonGroup* buttons_;
    int index_ = -1;
    QString text_;
    bool closing_ = false;
};

}  // namespace qm
