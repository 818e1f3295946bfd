#pragma once
// The string choice dialog: type a line, or pick one (or several) from a list.
// It runs its own event loop, not modal, so the rest of the program goes on.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qm {

class StringChoiceDialog : public QDialog {
    Q_OBJECT
public:
    enum Option { OfferItems = 1, WholeLines = 2, Secret = 4 };

    explicit StringChoiceDialog(QWidget* parent = nullptr);

    // value is Windows-1252 text in and out (it may hold CR LF lines).
    bool Go(const QString& title, QString& value, int width, bool nearActive, int options);

    // The items the list offers for a value (words, or whole lines with WholeLines).
    static QStringList ItemsOf(const QString& value, int options);

    QLineEdit* edit() const { return edit_; }
    QComboBox* list() const { return list_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override { finish(false); }

private:
    void finish(bool confirmed);
    void pick(int index);
    void layoutFor(int width);

    QLineEdit* edit_;
    QComboBox* list_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QTimer* focusTimer_;
    int options_ = 0;
    bool done_ = true;
    bool confirmed_ = false;
};

}  // namespace qm
