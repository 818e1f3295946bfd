// Every window of the program opened as the user opens it, at the default
// font and at a large one (the same binary runs again at a device pixel ratio
// of 2): each label, button, radio button and check box has the room its text
// needs, nothing is cut off by its parent, and the window lies wholly on the
// screen of the main window.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <functional>

#include "ChartFixture.h"
#include "ShellFixture.h"
#include "chart/Figure.h"
#include "commands/MacroCommand.h"
#include "commands/PropertyCommands.h"
#include "commands/ToolsCommands.h"
#include "dialogs/ArrowHeadDialog.h"
#include "dialogs/ChartPropertiesDialog.h"
#include "dialogs/ChoiceDialog.h"
#include "dialogs/ModulePropertiesDialog.h"
#include "dialogs/OptionsDialog.h"
#include "dialogs/QtDialogs.h"
#include "dialogs/StringChoiceDialog.h"
#include "dialogs/TextEntryDialog.h"
#include "dialogs/TimedMessage.h"
#include "macro/MacroWindow.h"
#include "print/PrintCommand.h"
#include "print/QtPrintPort.h"
#include "shell/ChartTab.h"
#include "canvas/ChartView.h"
#include "support/FileDialogs.h"
#include "text/TextFileWindow.h"

using namespace qm;
using namespace qm::test;

namespace {

// Drops every '&' so the failure message shows the text as it reads on screen, without its
// mnemonic marks.
QString Plain(QString s) { return s.remove(QLatin1Char('&')); }

// The room a control's text needs, or an empty size for controls without text.
QSize Needs(const QWidget& w) {
    // A label with a pixmap or no text needs nothing; a word-wrapped label needs only the height
    // its current width gives, with width 0, so it may narrow freely.
    if (auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
        if (l->wordWrap()) return {0, l->heightForWidth(l->width())};
        return l->minimumSizeHint();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        if (b->text().isEmpty()) return {};
        if (qobject_cast<const QRadioButton*>(b) || qobject_cast<const QCheckBox*>(b)) return b->sizeHint();
        // An icon-only tool button shows no text, so its text does not count.
        if (auto* t = qobject_cast<const QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly) return {};
        // Text and icon with the style's button margin and frame (its 80-pixel least width aside).
        const QSize text = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                           2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        return {text.width() + icon + margin, text.height()};
    }
    return {};
}

// Every fault of one window, as lines for the failure message.
QStringList Faults(QWidget& top) {
    QStringList out;
    // An unnamed window is reported by its class name.
    const QString name = top.objectName().isEmpty() ? QString::fromLatin1(top.metaObject()->className()) : top.objectName();
    // A window that has no screen yet is measured against the primary screen.
    const QRect screen = (top.screen() ? top.screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // frameGeometry includes the title bar and borders, so a window whose title bar sits above the
    // screen's top counts as off screen.
    if (!screen.contains(top.frameGeometry()))
        out << QStringLiteral("%1 framed at %2,%3 %4x%5 is not wholly on the screen %6x%7")
                   .arg(name)
                   .arg(top.frameGeometry().x())
                   .arg(top.frameGeometry().y())
                   .arg(top.frameGeometry().width())
                   .arg(top.frameGeometry().height())
                   .arg(screen.width())
                   .arg(screen.height());
    for (QWidget* w : top.findChildren<QWidget*>()) {
        // Hidden controls, and controls of another top-level window found among the children (a
        // child dialog), are left to their own check.
        if (!w->isVisibleTo(&top) || w->window() != &top) continue;
        // Rows of a list or a scrolled page are clipped by their view on purpose.
        if (w->parentWidget() && w->parentWidget()->objectName() == QLatin1String("qt_scrollarea_viewport")) continue;
        const QSize needs = Needs(*w);
        // Skips only controls with no need at all: a wrapped label's {0, h} is empty by width but
        // still has a height, so it is checked.
        if (needs.isEmpty() && needs.height() <= 0) continue;
        // Needs gives a size only for labels and buttons, so whatever is not a label here is a
        // button.
        const QString text = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text()
                                                      : static_cast<QAbstractButton*>(w)->text();
        if (w->width() < needs.width() || w->height() < needs.height())
            out << QStringLiteral("%1: \"%2\" has %3x%4, needs %5x%6")
                       .arg(name, Plain(text))
                       .arg(w->width())
                       .arg(w->height())
                       .arg(needs.width())
                       .arg(needs.height());
        // Cut off by a parent: the part of it inside every ancestor.
        QRect shown = w->rect();
        // Walks up from the control to the window, moving the rectangle into each parent's
        // coordinates and keeping the part inside that parent. A button at x 90, 20 wide, in a
        // parent 100 wide keeps 10 of its 20 pixels. Every parent on the way exists because the
        // control's window is top.
        for (QWidget* p = w; p != &top; p = p->parentWidget()) {
            shown = shown.translated(p->pos());
            shown &= p->parentWidget()->rect();
        }
        if (shown.size() != w->size())
            out << QStringLiteral("%1: \"%2\" is cut to %3x%4 of %5x%6")
                       .arg(name, Plain(text))
                       .arg(shown.width())
                       .arg(shown.height())
                       .arg(w->width())
                       .arg(w->height());
    }
    return out;
}

// faults collects the lines of every window checked in one run; checked names each window Inspect
// saw shown, counted by the tests.
struct WindowFit : ShellFixture {
    QStringList faults;
    QStringList checked;

    // Opens a window the way the program does (open may run a modal loop), checks it
    // once it is on screen, then closes it.
    void Inspect(QWidget* top, const std::function<void()>& open, const std::function<void()>& after = {}) {
        ASSERT_NE(top, nullptr);
        bool seen = false;
        // The 5 ms timer is started before open(), so it also fires inside a modal loop that
        // open() runs and can close the window from within it.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!top->isVisible()) return;
            poll.stop();
            // Lets pending layout and show events settle before the after step and again before
            // measuring.
            QApplication::processEvents();
            if (after) after();
            QApplication::processEvents();
            faults << Faults(*top);
            checked << top->objectName();
            seen = true;
            // A ChoiceDialog is answered with a click on the first radio button of its choice
            // group; other dialogs are rejected, plain windows closed.
            if (auto* choice = qobject_cast<ChoiceDialog*>(top)) choice->choiceGroup()->findChild<QRadioButton*>()->click();
            else if (auto* d = qobject_cast<QDialog*>(top)) d->reject();
            else top->close();
        });
        poll.start();
        open();
        // A window shown without a modal loop gets up to 200 waits of 5 ms, one second, to appear.
        for (int i = 0; i < 200 && !seen; ++i) QTest::qWait(5);
        poll.stop();
        EXPECT_TRUE(seen) << top->metaObject()->className() << " " << top->objectName().toStdString() << " never showed";
        // Leaves the window hidden whatever happened, before the next one opens.
        if (top->isVisible()) top->hide();
    }

    void OpenEveryWindow() {
        MainWindow& w = StartReady();
        // The main window is maximized and checked itself before any dialog.
        w.showMaximized();
        QApplication::processEvents();
        faults << Faults(w);
        w.NewClick();
        TOBox& box = *w.current();
        // A chart with one module of each of four types, the start given a long title, and a
        // two-point link from start to the sequence wired both ways, so the module and arrow-head
        // dialogs have something to show.
        TFigure* start = AddModule(box, TypStart, 100, 100, "Start of a rather long process");
        TFigure* seq = AddModule(box, TypSequence, 100, 300, "Seq");
        AddModule(box, TypDecision, 100, 500, "Test");
        AddModule(box, TypEnd, 100, 700, "End");
        TLien& l = start->EnsureLink(0);
        l.Append(148, 140);
        l.Append(148, 299);
        start->DownStream[0] = seq;
        seq->AddUpStream(start);

        auto* props = w.findChild<PropertyCommands*>();
        ModulePropertiesDialog* module = props->moduleDialog();
        // Kind 'd' opens the dialog on the start module, the other three kinds on the sequence
        // module.
        for (char kind : {'d', 's', 't', 'f'}) {
            TFigure* m = kind == 'd' ? start : seq;
            Inspect(module, [&] { module->Go(*m, kind); }, [&] {
                // The guidance shows on a click in the title box; nothing may move or clip then.
                QWidget* title = module->findChild<QWidget*>(QStringLiteral("title"));
                ASSERT_NE(title, nullptr);
                // The window's geometry and every radio button's place are taken before the click
                // and compared after it.
                const QRect before = module->geometry();
                QList<QRect> radios;
                for (auto* r : module->findChildren<QRadioButton*>()) radios << r->geometry();
                QTest::mouseClick(static_cast<QAbstractScrollArea*>(title)->viewport(), Qt::LeftButton);
                QApplication::processEvents();
                EXPECT_TRUE(module->findChild<QLabel*>(QStringLiteral("guidance"))->isVisible());
                EXPECT_EQ(module->geometry(), before) << "kind " << kind;
                QList<QRect> after;
                for (auto* r : module->findChildren<QRadioButton*>()) after << r->geometry();
                EXPECT_EQ(after, radios) << "kind " << kind;
            });
        }
        Inspect(props->chartDialog(), [&] { props->ChartProperties(); });
        Inspect(props->optionsDialog(), [&] { props->Options(); }, [&] {
            // Centred on the main window, frame on frame.
            const QPoint off = props->optionsDialog()->frameGeometry().center() - w.frameGeometry().center();
            // Allows 4 pixels in all between the two centres.
            EXPECT_LE(off.manhattanLength(), 4) << off.x() << "," << off.y();
        });
        // Points the chart's link at the start module's first link before the arrow-head dialog
        // opens.
        box.LinkOwner = start;
        box.LinkIndex = 0;
        Inspect(props->arrowHeadDialog(), [&] { props->ArrowHead(); });
        Inspect(w.findChild<ToolsCommands*>()->about(), [&] { w.actions().about->trigger(); });

        // A QtDialogs on the main window supplies the choice, string, text-entry and timed-message
        // windows.
        QtDialogs real(&w);
        Inspect(real.choiceDialog(), [&] {
            real.choose("       You can use a template..           \r\rif no template, click on \"Empty page\".\r\r"
                        "\"Empty page with auto link\" Auto trace arrows",
                        "Empty page|Empty page with auto link|Standard chart with a long name|", "How to start ?",
                        false);
        });
        // The string dialog is opened three times: with no options, with OfferItems, and with
        // OfferItems and WholeLines.
        for (const int options : {0, int(StringChoiceDialog::OfferItems),
                                  int(StringChoiceDialog::OfferItems | StringChoiceDialog::WholeLines)}) {
            std::string value = "Alpha Beta Gamma";
            Inspect(real.stringChoiceDialog(), [&] { real.chooseString("Capture a module", value, 0, true, options); });
        }
        std::string text = "A comment\r\nover two lines";
        Inspect(real.textEntryDialog(), [&] { real.enterText("Modify the text..", text); });
        Inspect(real.timedMessageWindow(), [&] { real.timedMessage(400, "File saved", "Please wait"); });
        Inspect(w.textFileWindow(), [&] {
            const QString t = QStringLiteral("[General]\nZoom=2\n");
            w.textFileWindow()->Go(tmp.filePath("chart.alt"), &t, false);
        });
        MacroWindow* macro = w.findChild<MacroCommand*>()->macroWindow();
        Inspect(macro, [&] {
            macro->prepare(0, 0, 'A');
            macro->show();
        }, [&] {
            // The help line takes its longest text; the window keeps its size.
            const QSize before = macro->size();
            macro->AideLab()->setText(QStringLiteral("Choose a macro. You can use keyboard arrows"));
            QApplication::processEvents();
            EXPECT_EQ(macro->size(), before);
            EXPECT_GE(macro->edSP()->width(), macro->edSP()->fontMetrics().horizontalAdvance(QStringLiteral("Subroutine")));
        });
        // The print window opens at the right of the chart area, never past the screen's edge.
        auto* print = new PrintCommand(w, std::make_unique<QtPrintPort>(tmp.filePath("chart.pdf")));
        // The print window is compared with the chart view's rectangle in global coordinates.
        Inspect(print->printWindow(), [&] { print->PrintClick(); }, [&] {
            const QRect chartArea(w.activeTab()->view()->mapToGlobal(QPoint(0, 0)), w.activeTab()->view()->size());
            EXPECT_LE(print->printWindow()->frameGeometry().right(), chartArea.right());
        });
        // The print command, and later the file dialog, are made here and so deleted here.
        delete print;
        QFileDialog* files = MakeFileDialog(&w, QFileDialog::AcceptOpen, root, QStringLiteral("Algorigramme (*.alm)"));
        Inspect(files, [&] { files->show(); }, [&] {
            // The detail view shows every column, each header in full, without scrolling sideways.
            auto* tree = files->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(tree, nullptr);
            ASSERT_TRUE(tree->isVisible());
            QHeaderView* header = tree->header();
            int shown = 0;
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c)) continue;
                ++shown;
                EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << "column " << c;
            }
            // Four columns must be visible, each at least as wide as its header's size hint.
            EXPECT_EQ(shown, 4);
            EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0);
        });
        delete files;
        QMessageBox box2(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral("The module must have a title"),
                         QMessageBox::Ok, &w);
        Inspect(&box2, [&] { box2.show(); });
    }
};

// Keeps the application font as it was at the first call, so a test run after the large-font one
// still starts from the original font.
const QFont& DefaultFont() {
    static const QFont f = QApplication::font();
    return f;
}

TEST_F(WindowFit, EveryWindowAtTheDefaultFont) {
    QApplication::setFont(DefaultFont());
    OpenEveryWindow();
    // Each window Inspect saw adds one name; OpenEveryWindow calls Inspect 19 times.
    EXPECT_GE(checked.size(), 16);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WindowFit, EveryWindowAtALargeFont) {
    QFont large = DefaultFont();
    // A font 1.6 times the default: 9 points become 14.4.
    large.setPointSizeF(DefaultFont().pointSizeF() * 1.6);
    QApplication::setFont(large);
    OpenEveryWindow();
    // Puts the default font back before the checks, so a failing check leaves no large font
    // behind.
    QApplication::setFont(DefaultFont());
    EXPECT_GE(checked.size(), 16);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
