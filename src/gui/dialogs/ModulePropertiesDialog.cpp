/*
 * Edits a module's title and, for kind 's', its graphic aspect. The module's state goes through
 * session_: Open when the dialog opens, Preview for each aspect clicked, AspectItem for the
 * current aspect, Confirm on OK and Cancel on Cancel. Go converts the title from the code page and
 * from CRLF, checks the current aspect and sizes the window before running it modally. accept
 * converts back and closes only if the session confirms. Help, from the button or F1, goes to the
 * onHelp callback with a context number.
 */
#include "dialogs/ModulePropertiesDialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "chart/Figure.h"
#include "dialogs/AspectPictures.h"
#include "dialogs/QtDialogs.h"
#include "shell/WindowLook.h"
#include "support/Encoding.h"
#include "support/HelpContext.h"
#include "support/WindowPlacement.h"

namespace qm {

ModulePropertiesDialog::ModulePropertiesDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("DescSeqForm"));
    ApplyWindowLook(*this, QStringLiteral("MS Sans Serif"), true);

    auto* titleLabel = new QLabel(QStringLiteral("Title (2 lines maxi)"), this);
    title_ = new QPlainTextEdit(this);
    title_->setObjectName(QStringLiteral("title"));
    title_->setLineWrapMode(QPlainTextEdit::NoWrap);
    title_->setTabChangesFocus(true);  // a tab is no character of a title
    // Tall enough for two lines of the font, plus 12 pixels.
    title_->setFixedHeight(title_->fontMetrics().lineSpacing() * 2 + 12);
    // The filter goes on both the editor and its viewport, since mouse presses inside the text
    // arrive at the viewport.
    title_->installEventFilter(this);
    title_->viewport()->installEventFilter(this);
    guidance_ = new QLabel(this);
    guidance_->setObjectName(QStringLiteral("guidance"));
    // Its room is kept while hidden: showing it must not move what is under the pointer.
    QSizePolicy keep = guidance_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    guidance_->setSizePolicy(keep);
    guidance_->hide();

    aspect_ = new QGroupBox(QStringLiteral("Graphic aspect ISO 5807"), this);
    auto* grid = new QGridLayout(aspect_);
    aspects_ = new QButtonGroup(this);
    for (int i = 0; i < kAspectCount; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(kAspectNames[i]), aspect_);
        aspects_->addButton(b, i);
        // Row i % 4 and column i / 4, so aspect 5 goes in row 1 of the second column.
        grid->addWidget(b, i % 4, i / 4);  // two columns
    }
    connect(aspects_, &QButtonGroup::idClicked, this, [this](int id) {
        // Each click applies the aspect through the session straight away; reject cancels the
        // session and so undoes it.
        session_.Preview(id);
        help_->setIcon(AspectPicture(id));
    });

    help_ = new QPushButton(QStringLiteral("&Help"), this);
    help_->setToolTip(QStringLiteral("Click here\nfor help"));
    help_->setIconSize(QSize(48, 28));
    connect(help_, &QPushButton::clicked, this, [this] { showHelp(kAspectHelpContext); });
    SetHelpContext(aspect_, kAspectHelpContext);
    SetHelpContext(help_, kAspectHelpContext);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    // With no button acting as default, Return typed in the title is not turned into OK.
    ok_->setDefault(false);
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(titleLabel);
    left->addWidget(title_);
    left->addWidget(guidance_);
    left->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    left->addLayout(buttons);
    auto* right = new QVBoxLayout;
    right->addWidget(aspect_);
    right->addWidget(help_, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(left);
    layout->addLayout(right);
}

bool ModulePropertiesDialog::Go(TFigure& m, char kind) {
    session_.Open(m, kind);
    // Only kind 's' shows the aspect group and the help button; every other kind hides them.
    const bool sequence = kind == 's';
    aspect_->setVisible(sequence);
    help_->setVisible(sequence);
    guidance_->setText(MessageText(ModulePropertiesGuidance(kind)));
    // Hidden at each opening until the next press inside the title box.
    guidance_->hide();
    setWindowTitle(FromCp(ModulePropertiesCaption(kind, m.Title)));

    QString title = FromCp(m.Title);
    // Titles are kept with CRLF breaks but edited with LF; accept turns them back.
    title.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    title_->setPlainText(title);
    const int item = session_.AspectItem();
    // When no button has that id, none is checked, and accept then falls back to the session's
    // aspect.
    if (QAbstractButton* b = aspects_->button(item)) b->setChecked(true);
    help_->setIcon(AspectPicture(item));

    // The width of the Windows form is the least it takes; the text decides the rest.
    // On a screen too narrow for the two columns, the aspects go below the title.
    ensurePolished();
    // Clears the fixed size from the previous opening, so the new size hint is not held by it.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* columns = static_cast<QBoxLayout*>(layout());
    auto needs = [&](QBoxLayout::Direction d) {
        columns->setDirection(d);
        columns->invalidate();
        columns->activate();
        return columns->totalSizeHint();
    };
    QSize size = needs(QBoxLayout::LeftToRight);
    // Screen width minus the window frame's own width, which is the width of the frame less the
    // width of the client area.
    const int room = AvailableArea(parentWidget()).width() - (FrameSize(*this).width() - width());
    if (std::max(ModulePropertiesWidth(kind), size.width()) > room) size = needs(QBoxLayout::TopToBottom);
    // The width is min(kind width, room), but never below the layout's hint. For example kind
    // width 500, room 400 and hint 350 give 400.
    setFixedSize(std::max(std::min(ModulePropertiesWidth(kind), room), size.width()), size.height());
    CentreOnScreen(*this, parentWidget());
    title_->setFocus();
    return exec() == QDialog::Accepted;
}

void ModulePropertiesDialog::accept() {
    QString text = title_->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // With no aspect checked, the session's aspect is kept.
    const int item = aspects_->checkedId() < 0 ? session_.AspectItem() : aspects_->checkedId();
    // If Confirm refuses, the dialog stays open with its text, so the user can correct it.
    if (!session_.Confirm(ToCp(text), item)) return;  // the warning was shown; the dialog stays
    QDialog::accept();
}

void ModulePropertiesDialog::reject() {
    // Cancels the session before closing, so any aspect previewed in this opening is dropped.
    session_.Cancel();
    QDialog::reject();
}

bool ModulePropertiesDialog::eventFilter(QObject* watched, QEvent* event) {
    // The guidance shows once the user clicks in the title box.
    if (event->type() == QEvent::MouseButtonPress && (watched == title_ || watched == title_->viewport()))
        guidance_->show();
    return QDialog::eventFilter(watched, event);
}

void ModulePropertiesDialog::keyPressEvent(QKeyEvent* event) {
    // F1 asks for help on the context of the focused widget and does not pass the key on.
    if (event->key() == Qt::Key_F1) {
        showHelp(HelpContextOf(focusWidget()));
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModulePropertiesDialog::showHelp(int context) {
    if (onHelp) onHelp(context);
}

}  // namespace qm
