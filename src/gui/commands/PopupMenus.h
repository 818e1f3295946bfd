#pragma once
// The popup menus of a chart: the page, a module, a link and a comment. The
// right button opens the one the pointer asks for (a module's own menu, or the
// link menu when the last page move found a link, else the page menu).
#include <QObject>
#include <QPoint>

class QAction;
class QMenu;

namespace qm {

class MainWindow;
class TFigure;
class TOBox;

class PopupMenus : public QObject {
    Q_OBJECT
public:
    // Builds the four menus and watches the chart views' context requests; owned by the window.
    explicit PopupMenus(MainWindow& window);

    // The menu the right button opens at a page point of the current chart,
    // its items enabled for the chart's state; none without a current chart.
    QMenu* menuAt(QPoint page);

    // Enabling when each menu opens (public for tests).
    void pageMenuOpening();
    void moduleMenuOpening();
    void linkMenuOpening();

    QMenu* pageMenu() const { return page_; }
    QMenu* moduleMenu() const { return module_; }
    QMenu* linkMenu() const { return link_; }
    QMenu* commentMenu() const { return comment_; }
    QMenu* zoomMenu() const { return zoom_; }
    QMenu* swapMenu() const { return swap_; }
    QMenu* permuteMenu() const { return permute_; }
    // Finds an item of a menu by its caption (tests and the shell's own wiring).
    static QAction* Item(QMenu* menu, const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPage();
    void buildModule();
    void buildLink();
    void buildComment();
    // Runs a command on the current chart and repaints it.
    template <typename F>
    void onChart(QAction* a, F f);
    int surfaceCursor() const;

    MainWindow& window_;
    QMenu* page_ = nullptr;
    QMenu* zoom_ = nullptr;
    QMenu* module_ = nullptr;
    QMenu* permute_ = nullptr;
    QMenu* swap_ = nullptr;
    QMenu* link_ = nullptr;
    QMenu* comment_ = nullptr;
    QPoint lastGlobal_;  // where the module menu opened, for "E&dit link"
    bool insertCursor_ = false;  // the link menu opened on the insert cursor
};

}  // namespace qm
