/*
 * A resizable text editor with OK and Cancel that is reused for each entry. Go shows the caption
 * and the text with CR LF and lone CR turned into LF, all selected, and runs it modally. It
 * remembers the size whatever the result, and only on OK writes the edited text back with each LF
 * turned into CR LF.
 */
#include "dialogs/TextEntryDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "support/WindowPlacement.h"

namespace qm {

TextEntryDialog::TextEntryDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    editor_ = new QPlainTextEdit(this);
    ok_ = new QPushButton(tr("OK"), this);
    cancel_ = new QPushButton(tr("Cancel"), this);
    // Both buttons share the bold font.
    QFont bold = ok_->font();
    bold.setBold(true);
    ok_->setFont(bold);
    cancel_->setFont(bold);
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(editor_, 1);
    layout->addLayout(buttons);
    setSizeGripEnabled(true);
    setObjectName(QStringLiteral("GetTxtForm"));
    resize(420, 260);
}

bool TextEntryDialog::Go(const QString& caption, QString& text) {
    setWindowTitle(caption);
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    editor_->setPlainText(shown);
    editor_->selectAll();
    editor_->setFocus();
    // The size is restored before centring so that the window is centred at its final size.
    RestoreSize(*this, size());
    CentreOnScreen(*this, parentWidget());
    const int result = exec();
    RememberSize(*this);
    if (result != QDialog::Accepted) return false;
    text = editor_->toPlainText();
    // "a\nb" comes back as "a\r\nb".
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return true;
}

}  // namespace qm
