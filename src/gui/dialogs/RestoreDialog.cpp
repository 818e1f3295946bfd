/*
 * Lists each recovery offer as one checkable line, all ticked at first, and returns the ticks in
 * offer order. Ask builds the dialog, runs it modally and turns any rejection into nullopt. ticked
 * relies on the list holding exactly one item per offer, in the order the offers came.
 */
#include "dialogs/RestoreDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

RestoreDialog::RestoreDialog(const QList<RestoreOffer>& offers, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RestoreDialog"));
    setWindowTitle(QStringLiteral("Unsaved charts"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("These charts had changes that were not saved when Quillmap last "
                                           "ended.\nTick the ones to open again; the others are deleted."),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);

    list_ = new QListWidget(this);
    const QLocale locale;
    for (const RestoreOffer& offer : offers) {
        // A chart never saved shows as NoName; otherwise the file name without its last suffix, so
        // "/docs/plan.v2.qm" shows "plan.v2".
        const QString name = offer.path.isEmpty() ? QStringLiteral("NoName") : QFileInfo(offer.path).completeBaseName();
        const QString where = offer.path.isEmpty() ? QStringLiteral("never saved") : offer.path;
        // Each line reads name, a dash, the place and the time the recovery file was written, in
        // the locale's short format.
        auto* item = new QListWidgetItem(name + QStringLiteral("  \u2014  ") + where + QStringLiteral("  (") +
                                             locale.toString(offer.written, QLocale::ShortFormat) +
                                             QStringLiteral(")"),
                                         list_);
        // Without Qt::ItemIsSelectable the lines can be ticked but not selected.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setToolTip(where);
    }
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* restore = buttons->addButton(QStringLiteral("&Restore"), QDialogButtonBox::AcceptRole);
    // This button, Escape and closing the window all end in reject, which Ask reports as nullopt.
    buttons->addButton(QStringLiteral("Ask me &later"), QDialogButtonBox::RejectRole);
    restore->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 300);
}

QList<bool> RestoreDialog::ticked() const {
    QList<bool> out;
    // One flag per item, in list order, which is offer order.
    for (int i = 0; i < list_->count(); ++i) out << (list_->item(i)->checkState() == Qt::Checked);
    return out;
}

std::optional<QList<bool>> RestoreDialog::Ask(const QList<RestoreOffer>& offers, QWidget* parent) {
    RestoreDialog dialog(offers, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.ticked();
}

}  // namespace qm
