/*
 * Builds four context menus for a chart: page, module, link and comment. An application-wide event
 * filter opens one of them when the active tab's viewport asks for a context menu. menuAt chooses
 * the menu from the module under the pointer or from the chart's LinkMenu flag. Each menu's
 * aboutToShow handler enables items from states computed by the chart code. Most items run a chart
 * function on the current chart and repaint it; the rest forward to the window's other command
 * objects, which are found among its children.
 */
#include "commands/PopupMenus.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include "canvas/ChartMouse.h"
#include "canvas/ChartView.h"
#include "canvas/LinkTrace.h"
#include "canvas/SetZoom.h"
#include "chart/ChartCheck.h"
#include "chart/CommandState.h"
#include "chart/EraseLink.h"
#include "chart/EraseModule.h"
#include "chart/InsertModule.h"
#include "chart/KeyCommands.h"
#include "chart/ModuleReports.h"
#include "chart/OBox.h"
#include "chart/PermuteOutputs.h"
#include "chart/SwapContents.h"
#include "shell/ChartTab.h"
#include "commands/EditCommands.h"
#include "commands/FileCommands.h"
#include "commands/ImageCopyCommand.h"
#include "shell/MainWindow.h"
#include "commands/ModuleCommand.h"
#include "commands/PropertyCommands.h"
#include "support/Cp1252.h"
#include "support/Help.h"

namespace qm {

namespace {

// Adds a submenu whose items carry their integer tag as data; the handlers read it back with
// data().toInt().
QMenu* Sub(QMenu* parent, const QString& caption, std::initializer_list<std::pair<const char*, int>> items) {
    QMenu* m = parent->addMenu(caption);
    for (const auto& [text, tag] : items) m->addAction(QString::fromLatin1(text))->setData(tag);
    return m;
}

}  // namespace

PopupMenus::PopupMenus(MainWindow& window) : QObject(&window), window_(window) {
    buildPage();
    buildModule();
    buildLink();
    buildComment();
    // The filter sits on the application, so it sees context events for every widget; eventFilter
    // keeps only those of the active tab's viewport.
    qApp->installEventFilter(this);
}

// The chart is looked up when the item fires, not when it is built, so the command acts on
// whichever chart is current at that moment and does nothing if none is. The repaint happens only
// if the same chart is still current after f runs.
template <typename F>
void PopupMenus::onChart(QAction* a, F f) {
    connect(a, &QAction::triggered, this, [this, f] {
        if (TOBox* box = window_.current()) {
            f(*box);
            if (window_.current() == box) box->Repaint();
        }
    });
}

QAction* PopupMenus::Item(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

// Returns the active tab's current pointer cursor, or 0 when no tab is active.
int PopupMenus::surfaceCursor() const {
    ChartTab* tab = window_.activeTab();
    return tab ? tab->mouse()->interaction().cursor() : 0;
}

void PopupMenus::buildPage() {
    page_ = new QMenu(&window_);
    zoom_ = page_->addMenu(QStringLiteral("&Zoom"));
    QAction* in = zoom_->addAction(QStringLiteral("&In         I"));
    QAction* out = zoom_->addAction(QStringLiteral("&Out      O"));
    onChart(in, [](TOBox& box) { ZoomIn(box); });
    onChart(out, [](TOBox& box) { ZoomOut(box); });
    // Zoom tags run opposite to scale: "4" carries tag 0 and "1/4" carries tag 4. Each item passes
    // its tag straight to SetZoom.
    for (const auto& [text, tag] : {std::pair{"1/4", 4}, {"1/2", 3}, {"1", 2}, {"2", 1}, {"4", 0}}) {
        QAction* a = zoom_->addAction(QString::fromLatin1(text));
        a->setData(tag);
        onChart(a, [tag = tag](TOBox& box) { SetZoom(box, tag); });
    }
    // The Add tags 0..4 reach bFigureClick as module-button tags, which TypeOfTag treats as module
    // types because they fall within 0..15.
    QMenu* add = Sub(page_, QStringLiteral("&Add"),
                     {{"&Beginning", 0}, {"Se&quence", 1}, {"&Decision / Test", 2}, {"&Process terminator", 3},
                      {"T&ext", 4}});
    for (QAction* a : add->actions())
        connect(a, &QAction::triggered, this, [this, a] {
            // The command object is looked up on each trigger; if the window has no ModuleCommand
            // child, the item does nothing.
            if (auto* modules = window_.findChild<ModuleCommand*>()) modules->bFigureClick(a->data().toInt());
        });
    onChart(page_->addAction(QStringLiteral("C&leanup / optimize")),
            [](TOBox& box) { CleanupCommand(box); });
    onChart(page_->addAction(QStringLiteral("&Erase all links")), [](TOBox& box) { EraseAllLinks(box); });
    // Triggers the window's own print action, so printing runs the same handler as the main menu.
    connect(page_->addAction(QStringLiteral("P&rint")), &QAction::triggered, this,
            [this] { window_.actions().printChart->trigger(); });
    QMenu* image = Sub(page_, QStringLiteral("C&opy as image"), {{"&With colors", 0}, {"&Black and White", 1}});
    for (QAction* a : image->actions())
        connect(a, &QAction::triggered, this, [this, a] {
            if (auto* copier = window_.findChild<ImageCopyCommand*>()) copier->CopyImageClick(a);
        });
    connect(page_->addAction(QStringLiteral("P&roperties")), &QAction::triggered, this, [this] {
        if (auto* props = window_.findChild<PropertyCommands*>()) props->ChartProperties();
    });
    connect(page_->addAction(QStringLiteral("&Help")), &QAction::triggered, this,
            [this] { window_.help().show(MainWindow::kPageHelpContext); });
    // This is the window's full-screen action object itself, added here as well, not a separate
    // item.
    page_->addAction(window_.actions().fullScreen);
    connect(page_->addAction(QStringLiteral("Close")), &QAction::triggered, this, [this] { window_.files().Close(); });
    connect(page_, &QMenu::aboutToShow, this, &PopupMenus::pageMenuOpening);
}

void PopupMenus::buildModule() {
    module_ = new QMenu(&window_);
    // Acts on the module the menu was opened on, which menuAt stored as CurrentModule.
    onChart(module_->addAction(QStringLiteral("Se&lect     Ctrl+Click")), [](TOBox& box) {
        if (box.CurrentModule) ToggleSelection(box, *box.CurrentModule);
    });
    QMenu* editLink = Sub(module_, QStringLiteral("E&dit link"), {{"To &Bottom", 0}, {"&Left or Right", 1}});
    for (QAction* a : editLink->actions())
        connect(a, &QAction::triggered, this, [this, a] {
            // Selects the current module's output for the tag as the link. The link menu's
            // enabling is run first, then the menu is opened at the screen point where the module
            // menu appeared.
            TOBox* box = window_.current();
            if (!box || !box->CurrentModule) return;
            box->LinkOwner = box->CurrentModule;
            box->LinkIndex = OutputOfTag(*box->CurrentModule, a->data().toInt());
            linkMenuOpening();
            link_->popup(lastGlobal_);
        });
    onChart(module_->addAction(QStringLiteral("E&rase module")), [](TOBox& box) { EraseModuleCommand(box); });
    QMenu* eraseLink = Sub(module_, QStringLiteral("E&rase link"), {{"To &Bottom", 0}, {"&Left or Right", 1}});
    for (QAction* a : eraseLink->actions())
        onChart(a, [a](TOBox& box) {
            EraseModuleLink(box, a->data().toInt());
            box.LinkSource = nullptr;
        });
    connect(module_->addAction(QStringLiteral("&Modify description")), &QAction::triggered, this, [this] {
        if (auto* props = window_.findChild<PropertyCommands*>()) props->EditCurrentModule();
    });
    // The permute items' data are the Permute constants, and moduleMenuOpening indexes the action
    // list by those same constants, so the item order here must match their values.
    permute_ = Sub(module_, QStringLiteral("&Permute outputs"),
                   {{"&Circle and arrows", PermuteCircleAndArrows}, {"Circle &only", PermuteCircleOnly},
                    {"&Arrows only", PermuteArrowsOnly}});
    for (QAction* a : permute_->actions()) onChart(a, [a](TOBox& box) { PermuteOutputs(box, a->data().toInt()); });
    module_->addSeparator();
    // Left empty here; moduleMenuOpening fills it again each time the module menu opens.
    swap_ = module_->addMenu(QStringLiteral("S&wap with.."));
    QAction* annotate = module_->addAction(QStringLiteral("&Annotate"));
    connect(annotate, &QAction::triggered, this, [this] {
        // Annotate goes through the module command with TypAnnotation as its tag, so the
        // annotation becomes a module being placed, as with the module buttons.
        if (auto* modules = window_.findChild<ModuleCommand*>()) modules->bFigureClick(TypAnnotation);
    });
    onChart(module_->addAction(QStringLiteral("Properties")),
            [](TOBox& box) { ModuleReport(box, box.CurrentModule); });
    connect(module_, &QMenu::aboutToShow, this, &PopupMenus::moduleMenuOpening);
}

void PopupMenus::buildLink() {
    link_ = new QMenu(&window_);
    // Only these two items carry data (module type 1 or 2); linkMenuOpening relies on that to
    // enable just them from the insert state.
    for (const auto& [text, typ] : {std::pair{"I&nsert sequence", 1}, {"I&nsert decision", 2}}) {
        QAction* a = link_->addAction(QString::fromLatin1(text));
        a->setData(typ);
        connect(a, &QAction::triggered, this, [this, typ = typ] {
            TOBox* box = window_.current();
            if (!box) return;
            // insertCursor_ holds the insert state saved when the link menu last opened.
            InsertModule(*box, static_cast<std::uint8_t>(typ), insertCursor_);
            box->Repaint();
        });
    }
    link_->addSeparator();
    onChart(link_->addAction(QStringLiteral("&Simplify link")), [](TOBox& box) { SimplifyLink(box); });
    onChart(link_->addAction(QStringLiteral("&Optimize link")), [](TOBox& box) { OptimizeLink(box); });
    connect(link_->addAction(QStringLiteral("&Move arrow head")), &QAction::triggered, this, [this] {
        if (auto* props = window_.findChild<PropertyCommands*>()) props->ArrowHead();
    });
    // The link is erased only when a link owner is set, and the owner is cleared in either case.
    onChart(link_->addAction(QStringLiteral("&Erase link")), [](TOBox& box) {
        if (box.LinkOwner) EraseSelectedLink(box);
        box.LinkOwner = nullptr;
    });
    link_->addSeparator();
    onChart(link_->addAction(QStringLiteral("&Properties")), [](TOBox& box) { LinkReport(box); });
    connect(link_, &QMenu::aboutToShow, this, &PopupMenus::linkMenuOpening);
}

void PopupMenus::buildComment() {
    comment_ = new QMenu(&window_);
    connect(comment_->addAction(QStringLiteral("&Edit")), &QAction::triggered, this, [this] {
        if (auto* props = window_.findChild<PropertyCommands*>()) props->EditCurrentModule();
    });
    connect(comment_->addAction(QStringLiteral("&Copy")), &QAction::triggered, this, [this] {
        TOBox* box = window_.current();
        // The module text is converted from code page 1252 to UTF-8 before it reaches the
        // clipboard.
        if (box && box->CurrentModule)
            QGuiApplication::clipboard()->setText(QString::fromStdString(Cp1252ToUtf8(box->CurrentModule->Text)));
    });
    onChart(comment_->addAction(QStringLiteral("Erase")), [](TOBox& box) { EraseModuleCommand(box); });
    // Kept for its place in the menu; it runs nothing.
    comment_->addAction(QStringLiteral("&Actualize"));
}

void PopupMenus::pageMenuOpening() {
    if (auto* edit = window_.findChild<EditCommands*>()) edit->editMenuOpening();
    TOBox* box = window_.current();
    // The whole zoom submenu is disabled while the chart is in direct edit, and enabled when no
    // chart is current.
    zoom_->setEnabled(!(box && box->Pbx.DirectEdit));
    const EditMenuState s = EditMenuEnabling(box);
    for (QAction* a : page_->actions())
        if (a->text() == QStringLiteral("C&opy as image")) a->setEnabled(s.copyImage);
}

void PopupMenus::moduleMenuOpening() {
    TOBox* box = window_.current();
    // Earlier swap items are removed before the early return, so an entry from a previous opening
    // never stays when no module is current.
    swap_->clear();
    if (!box || !box->CurrentModule) return;
    TFigure& m = *box->CurrentModule;
    const ModuleMenuState s = ModuleMenuEnabling(*box, m);
    permute_->setEnabled(s.permute);
    // The three permute items are set one by one only when the submenu itself is enabled.
    if (s.permute) {
        const QList<QAction*> items = permute_->actions();
        items[PermuteCircleAndArrows]->setEnabled(s.circleAndArrows);
        items[PermuteCircleOnly]->setEnabled(s.circleOnly);
        items[PermuteArrowsOnly]->setEnabled(s.arrowsOnly);
    }
    // Item matches the exact caption and returns null when nothing matches, so the caption must
    // stay the same as in buildModule.
    Item(module_, QStringLiteral("&Annotate"))->setEnabled(s.annotate);
    for (TFigure* other : s.swapTargets) {
        QAction* a = swap_->addAction(QString::fromStdString(Cp1252ToUtf8(SwapCaption(*other))));
        // The lambda keeps raw pointers. Before swapping, it checks that box is still current,
        // still owns other and still has a current module, since the chart can change between
        // opening the menu and choosing an item.
        connect(a, &QAction::triggered, this, [this, box, other] {
            if (window_.current() != box || !box->Owns(other) || !box->CurrentModule) return;
            SwapContents(*box, box->CurrentModule, other);
            box->Repaint();
        });
    }
    // The submenu is disabled when there are no targets.
    swap_->setEnabled(!s.swapTargets.empty());
}

void PopupMenus::linkMenuOpening() {
    const int cursor = surfaceCursor();
    const LinkMenuState s = LinkMenuEnabling(cursor);
    insertCursor_ = s.insert;
    for (QAction* a : link_->actions()) {
        // Items without data, such as Simplify or Erase link, keep their enabling; only the two
        // insert items follow s.insert.
        if (a->data().isValid()) a->setEnabled(s.insert);
    }
    Item(link_, QStringLiteral("&Properties"))->setEnabled(s.properties);
}

QMenu* PopupMenus::menuAt(QPoint page) {
    TOBox* box = window_.current();
    ChartTab* tab = window_.activeTab();
    // No menu is given unless the active tab shows the current chart.
    if (!box || !tab || &tab->Box() != box) return nullptr;
    if (TFigure* m = tab->mouse()->interaction().moduleAt({page.x(), page.y()})) {
        // The menu acts on the module it was opened on.
        box->CurrentModule = m;
        if (m->Typ == TypComment || m->Typ == TypAnnotation) return comment_;
        return module_;
    }
    // With no module under the point, the chart's LinkMenu flag chooses between the link menu and
    // the page menu.
    return box->Pbx.LinkMenu ? link_ : page_;
}

bool PopupMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu) return false;
    ChartTab* tab = window_.activeTab();
    // Context events from any other widget pass through untouched.
    if (!tab || watched != tab->view()->viewport()) return false;
    auto* e = static_cast<QContextMenuEvent*>(event);
    // The widget position is converted to page coordinates so the module hit test uses chart
    // space.
    QMenu* menu = menuAt(tab->view()->toPage(e->pos()));
    if (!menu) return false;
    // Saved so that "E&dit link" can reopen the link menu at this same screen point.
    lastGlobal_ = e->globalPos();
    menu->popup(e->globalPos());
    // Returning true consumes the event, so the viewport's own context-menu handling does not run
    // as well.
    return true;
}

}  // namespace qm
