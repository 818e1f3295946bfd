#pragma once
// The start-up question about charts left unsaved by an earlier run: one
// ticked line per chart; the ticked ones are opened again, the others deleted.
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>
#include <optional>

class QListWidget;

namespace qm {

struct RestoreOffer {
    QString path;        // the chart's file, empty for a chart never saved
    QDateTime written;   // when its recovery file was last written
};

class RestoreDialog : public QDialog {
    Q_OBJECT
public:
    explicit RestoreDialog(const QList<RestoreOffer>& offers, QWidget* parent = nullptr);
    // One flag per offer: restore it.
    QList<bool> ticked() const;

    // Asks; nothing when the user put the question off (Escape, closing the window).
    static std::optional<QList<bool>> Ask(const QList<RestoreOffer>& offers, QWidget* parent);

private:
    QListWidget* list_;
};

}  // namespace qm
