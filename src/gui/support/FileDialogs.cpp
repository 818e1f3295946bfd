/*
 * Builds Qt's file dialogs in detail view, sized from font metrics so that a 40-character name and
 * the size, type and date columns fit. The size is capped to the screen area beside the parent,
 * handed to RestoreSize, remembered again when the dialog finishes, and the dialog is centred on
 * the parent. PickOpenFile and PickSaveFile own the dialog through a unique_ptr, run it modally
 * and return the first selected path.
 */
#include "support/FileDialogs.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>
#include <memory>

#include "support/WindowPlacement.h"

namespace qm {

QFileDialog* MakeFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& start, const QString& filter) {
    auto* d = new QFileDialog(parent, QString(), start, filter);
    d->setObjectName(mode == QFileDialog::AcceptOpen ? QStringLiteral("OpenDialog") : QStringLiteral("SaveDialog"));
    d->setAcceptMode(mode);
    d->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    d->setViewMode(QFileDialog::Detail);
    // Room for a long chart name and the size, type and date columns beside the places list.
    const QFontMetrics fm(d->font());
    // Width is 40 'x' for the name, the widths of sample size, type and date texts plus 6 average
    // characters, and 24 'x' for the places list. Example: at 7 pixels per 'x' that is 280 +
    // columns + 168; the height is 30 lines.
    const int name = fm.horizontalAdvance(QLatin1Char('x')) * 40;
    const int columns = fm.horizontalAdvance(QStringLiteral("0000.0 KiB")) + fm.horizontalAdvance(QStringLiteral("Algorigramme file")) +
                        fm.horizontalAdvance(QStringLiteral("00/00/0000 00:00")) + 6 * fm.averageCharWidth();
    const QSize wanted(name + columns + fm.horizontalAdvance(QLatin1Char('x')) * 24, fm.lineSpacing() * 30);
    const QRect area = AvailableArea(parent);
    // A margin of 16 by 48 pixels is kept inside the available area.
    RestoreSize(*d, wanted.boundedTo(area.size() - QSize(16, 48)));
    // The places list needs little room; the columns take the rest.
    if (auto* split = d->findChild<QSplitter*>(QStringLiteral("splitter")))
        split->setSizes({fm.horizontalAdvance(QLatin1Char('x')) * 14, d->width()});
    // The splitter and tree are found by object name; when a dialog has no such children, these
    // layout changes are skipped. The name column stretches, the others fit their contents, and no
    // column gets narrower than 6 'x'.
    if (auto* tree = d->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        tree->header()->setStretchLastSection(false);
        tree->header()->setMinimumSectionSize(fm.horizontalAdvance(QLatin1Char('x')) * 6);
        for (int c = 1; c < tree->header()->count(); ++c)
            tree->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    // The size is remembered on every finish, accepted or cancelled.
    QObject::connect(d, &QDialog::finished, d, [d] { RememberSize(*d); });
    CentreOn(*d, parent);
    return d;
}

QString PickOpenFile(QWidget* parent, const QString& start, const QString& filter) {
    std::unique_ptr<QFileDialog> d(MakeFileDialog(parent, QFileDialog::AcceptOpen, start, filter));
    // Cancelling, or accepting with nothing selected, gives an empty QString.
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return {};
    return d->selectedFiles().first();
}

QString PickSaveFile(QWidget* parent, const QString& proposed, const QString& filter, bool confirmOverwrite) {
    std::unique_ptr<QFileDialog> d(MakeFileDialog(parent, QFileDialog::AcceptSave, proposed, filter));
    // The overwrite question is asked only when confirmOverwrite is true; a non-empty proposed
    // name is also preselected as the file.
    d->setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    if (!proposed.isEmpty()) d->selectFile(proposed);
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return {};
    return d->selectedFiles().first();
}

}  // namespace qm
