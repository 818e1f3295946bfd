#pragma once
// The timed message: a borderless, half-transparent note that disappears after a delay.
#include <QWidget>

class QLabel;

namespace qm {

class TimedMessage : public QWidget {
    Q_OBJECT
public:
    explicit TimedMessage(QWidget* centreOn = nullptr);

    // Shows the message; with a duration above 0, beeps and waits that long
    // (the user interface keeps running), then hides.
    void Go(int milliseconds, const QString& message, const QString& advice);

    // Colour, advice line and width for a call, without showing anything.
    void prepare(const QString& message, const QString& advice);

    QLabel* messageLabel() const { return message_; }
    QLabel* adviceLabel() const { return advice_; }
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QWidget* centreOn_;
    QLabel* message_;
    QLabel* advice_;
    QColor colour_{192, 220, 192};
};

}  // namespace qm
