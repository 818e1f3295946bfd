#pragma once
// The open and save dialogs: large enough for the name, size, type and date
// columns of their detail view, at the size the user left them.
#include <QFileDialog>

namespace qm {

// A dialog for mode (open or save) starting at start, not yet shown; the
// caller owns it.
QFileDialog* MakeFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& start, const QString& filter);

// The chosen file, or an empty text when cancelled.
QString PickOpenFile(QWidget* parent, const QString& start, const QString& filter);
QString PickSaveFile(QWidget* parent, const QString& proposed, const QString& filter, bool confirmOverwrite);

}  // namespace qm
