/*
 * Handles the Files menu and toolbar: new charts from templates, opening, reopening recent files,
 * saving with an optional backup, exporting as text and closing tabs. ChargeSource and
 * OpenRecovered both open a fresh tab with NewClick, fill its box, and then finish it with
 * showLoaded or remove it again with dropTab. Save normalises the file name, may divert to SaveAs,
 * forces the .alm extension and writes; SaveAs asks for a name and then calls Save. Close asks to
 * save a modified chart, records its path among the recent files and removes its tab, and CloseAll
 * and CloseAllOthers repeat Close until one is refused. The file pickers are stored functions that
 * can be swapped.
 */
#include "commands/FileCommands.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QToolButton>

#include "canvas/ChartView.h"
#include "support/FileDialogs.h"
#include "chart/ChartFiles.h"
#include "chart/ChartText.h"
#include "chart/OBox.h"
#include "chart/Program.h"
#include "shell/ChartRecovery.h"
#include "shell/ChartTab.h"
#include "shell/ChartTabs.h"
#include "shell/Icons.h"
#include "shell/MainWindow.h"
#include "text/TextFileWindow.h"
#include "support/Accents.h"
#include "support/Encoding.h"
#include "support/FileNames.h"
#include "support/FileSystem.h"
#include "support/Files.h"
#include "support/Notice.h"

namespace qm {

namespace {

// ModelChoice compares the chosen text with these exact names.
const QString kEmptyPage = QStringLiteral("Empty page");
const QString kEmptyPageAutoLink = QStringLiteral("Empty page with auto link");

QString Base(const QString& path) { return FromNative(BaseName(ToNative(path))); }

QString WithExtension(const QString& path, const char* ext) {
    return FromNative(ChangeFileExt(ToNative(path), ext));
}

}  // namespace

FileCommands::FileCommands(MainWindow& window) : QObject(&window), w_(window) {
    // Stored function members, so other pickers can replace the dialogs; Open and SaveAs call only
    // these.
    pickOpenFile = [this](const QString& start, const QString& filter) {
        return PickOpenFile(&w_, start, filter);
    };
    pickSaveFile = [this](const QString& proposed, const QString& filter) {
        return PickSaveFile(&w_, proposed, filter, false);
    };
    connectActions();
}

void FileCommands::connectActions() {
    MainActions& a = w_.actions();
    connect(a.filesMenu, &QMenu::aboutToShow, this, &FileCommands::filesMenuOpening);
    connect(a.newMenu, &QMenu::triggered, this, &FileCommands::ModelClick);
    connect(a.open, &QAction::triggered, this, &FileCommands::Open);
    for (QList<QAction*>* items : {&a.reopenItems, &a.recentItems})
        for (QAction* item : *items)
            connect(item, &QAction::triggered, this, [this, item] { RouvrirClick(item->data().toInt()); });
    connect(a.save, &QAction::triggered, this, &FileCommands::Save);
    connect(a.saveButton, &QAction::triggered, this, &FileCommands::Save);
    connect(a.saveAs, &QAction::triggered, this, &FileCommands::SaveAs);
    connect(a.exportText, &QAction::triggered, this, &FileCommands::ExportAsText);
    connect(a.close, &QAction::triggered, this, &FileCommands::Close);
    connect(a.closeOthers, &QAction::triggered, this, &FileCommands::CloseAllOthers);
    connect(a.closeAll, &QAction::triggered, this, &FileCommands::CloseAll);
    connect(a.quit, &QAction::triggered, this, &FileCommands::Quit);
    connect(a.newChart, &QAction::triggered, this, &FileCommands::NewButtonClick);
    // The main part of "Open / Reopen" opens; its arrow lists the recent files.
    connect(a.openReopen, &QToolButton::clicked, this, &FileCommands::Open);
}

QString FileCommands::ListeModeles(const QString& separator) {
    const QString folder = w_.rootFolder() + QStringLiteral("Templates/");
    const QString names = FileList(folder + QStringLiteral("*.alm"), QString(), separator, false);
    // With templates found, both empty-page entries follow them; with none, a notice is shown and
    // only "Empty page" is offered, without the auto-link entry.
    if (!names.isEmpty()) return names + kEmptyPage + separator + kEmptyPageAutoLink;
    w_.notice().Show(w_.dialogs(),
                     ToCp(QStringLiteral("No template found in \"") + folder + QStringLiteral("\" folder")));
    return kEmptyPage;
}

void FileCommands::filesMenuOpening() {
    MainActions& a = w_.actions();
    // Rebuilt each time the menu opens, so it follows the Templates folder as it is now.
    a.newMenu->clear();
    for (const QString& line : ListeModeles(QStringLiteral("\r\n")).split(QStringLiteral("\r\n")))
        if (!line.isEmpty()) a.newMenu->addAction(line);
    // Close all and Close others need more than one tab.
    const bool several = w_.tabCount() > 1;
    a.closeAll->setEnabled(several);
    a.closeOthers->setEnabled(several);
}

void FileCommands::NewButtonClick() {
    const QString list = ListeModeles(QStringLiteral("|")) + QLatin1Char('|');
    const int index = w_.dialogs().choose(
        "       You can use a template..           \r\rif no template, click on \"Empty page\".\r\r\"Empty page "
        "with auto link\" Auto trace arrows",
        ToCp(list), "How to start a new flowchart ?", false);
    const QStringList items = list.split(QLatin1Char('|'));
    // The appended '|' leaves an empty last piece, which size()-1 excludes; a negative index (no
    // choice) returns too.
    if (index < 0 || index >= items.size() - 1) return;
    ModelChoice(items[index]);
}

void FileCommands::ModelClick(QAction* item) {
    if (!item) return;
    QString choice = item->text();
    // An '&' in an action's text is a mnemonic marker, not part of the template's name.
    choice.remove(QLatin1Char('&'));
    ModelChoice(choice);
}

QString FileCommands::templateFile(const QString& choice) const {
    // The list shows most names in lower case: find the file whatever its case.
    const QDir folder(w_.rootFolder() + QStringLiteral("Templates"));
    const QString wanted = choice + QStringLiteral(".alm");
    for (const QString& name : folder.entryList({QStringLiteral("*.alm")}, QDir::Files))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return folder.filePath(name);
    // With no match the expected path is still returned, so FileTest in ChargeSource reports the
    // missing file.
    return folder.filePath(wanted);
}

void FileCommands::ModelChoice(const QString& choice) {
    if (choice == kEmptyPage || choice == kEmptyPageAutoLink) w_.NewClick();
    else ChargeSource(templateFile(choice), true);
    if (choice == kEmptyPageAutoLink) {
        w_.actions().autoLink->setEnabled(true);
        w_.actions().autoLink->setChecked(true);
        if (TOBox* box = w_.current()) box->Pbx.AutoLink = true;
    }
}

bool FileCommands::FormatOk(const QString& path) {
    const QString ext = FromNative(ExtractFileExt(ToNative(path))).toLower();
    // Compared in lower case, so "Chart.ALM" passes.
    if (ext == QStringLiteral(".alm") || ext == QStringLiteral(".alt")) return true;
    w_.dialogs().message(ToCp(QStringLiteral("cannot open this file type : ") + ext), MsgWarning);
    return false;
}

bool FileCommands::ChargeSource(const QString& path, bool asTemplate) {
    if (path.isEmpty()) return false;
    ChartTabs* tabs = w_.tabs();
    const QString name = Base(path).toLower();
    for (int i = 0; i < tabs->count(); ++i) {
        // A tab whose caption matches the file's base name, in any case, is brought forward
        // instead, even when it comes from another folder, and false is returned.
        if (tabs->tabText(i).toLower() == name) {
            tabs->activate(i);
            w_.selectTab(i);
            return false;
        }
    }
    if (!FileTest(w_.dialogs(), path)) return false;

    w_.NewClick();
    ChartTab* tab = w_.activeTab();
    if (!OpenChart(tab->Box(), ToNative(path))) {
        // The tab made by NewClick is removed again so no empty chart is left behind.
        dropTab(tab);  // nothing was read
        return false;
    }
    // A template keeps an empty path, while the caption still shows the file it came from.
    showLoaded(tab, asTemplate ? QString() : path, path);
    return true;
}

bool FileCommands::OpenRecovered(const QString& path, const std::string& stream) {
    w_.NewClick();
    ChartTab* tab = w_.activeTab();
    std::string error;
    if (!LoadChartBytes(tab->Box(), stream, false, &error)) {
        w_.dialogs().message("Cannot read the flowchart \"" + ToCp(path) + "\" :\r" + error, MsgError);
        dropTab(tab);
        return false;
    }
    showLoaded(tab, path, path);
    // Set after showLoaded, which clears the flag.
    tab->Box().Pbx.Modified = true;  // its changes are still unsaved
    return true;
}

void FileCommands::dropTab(ChartTab* tab) {
    ChartTabs* tabs = w_.tabs();
    // Removed from the tabs first, then deleted; with no tab left the program has no current chart
    // and the home page returns.
    tabs->removeChartTab(tabs->indexOf(tab));
    delete tab;
    if (tabs->count() > 0) {
        w_.selectTab(tabs->currentIndex());
    } else {
        w_.program().current = nullptr;
        w_.showHomePage();
        w_.DefCaption(QString());
    }
    w_.UpdateMenus();
}

void FileCommands::showLoaded(ChartTab* tab, const QString& path, const QString& caption) {
    ChartTabs* tabs = w_.tabs();
    TOBox& box = tab->Box();
    // The chart takes the toolbar's Bold and, when the grid is off, a grid in the background
    // colour, before the flags are reset.
    box.Pbx.Bold = w_.actions().bold->isChecked();
    if (!w_.settings().UseGrid()) box.Grid = w_.program().colours.BackgroundColour;
    box.Pbx.Modified = false;
    box.DeselectAll();
    w_.dialogs().wait(200, false);
    box.SetScheme((box.Background & kBackgroundBlack) != 0);

    const int index = tabs->indexOf(tab);
    // Without a path the tab is named NoName.
    tabs->setTabText(index, path.isEmpty() ? QStringLiteral("NoName") : Base(path));
    tab->setPath(path);
    box.FileName = ToNative(path);
    tabs->setTabToolTip(index, tab->path());
    w_.DefCaption(caption);
    tab->view()->followBoxScroll();
    box.Repaint();
}

void FileCommands::Open() {
    Settings& s = w_.settings();
    // The first Open starts in the Tutorial folder under the root, cut to 255; later ones start
    // where the last successful open was.
    if (s.OpenFolder().empty()) s.setOpenFolder(CutUtf8(w_.rootFolder() + QStringLiteral("Tutorial"), 255));
    if (openStartFolder_.isEmpty()) openStartFolder_ = FromNative(s.OpenFolder());
    const QString file = pickOpenFile(openStartFolder_, QStringLiteral("Flowcharts (*.al?);;All files (*)"));
    if (file.isEmpty() || !FormatOk(file)) return;
    if (ChargeSource(file, false)) openStartFolder_ = QFileInfo(file).absolutePath();
}

void FileCommands::MenuReouvrir() {
    ChartTab* tab = w_.activeTab();
    if (!tab) return;
    Settings& s = w_.settings();
    const std::string path = ToNative(tab->path());
    for (int i = 0; i < kRecentFileCount; ++i)
        if (s.RecentFile(i) == path) return;
    // Each slot takes the previous one's path and the last one is dropped, so the closed chart
    // takes slot 0.
    for (int i = kRecentFileCount - 1; i > 0; --i) s.setRecentFile(i, s.RecentFile(i - 1));
    s.setRecentFile(0, CutUtf8(tab->path(), 255));
    ActReouvrir();
}

void FileCommands::ActReouvrir() {
    Settings& s = w_.settings();
    MainActions& a = w_.actions();
    const QIcon icon = MakeIcon(IconId::Recent);
    for (int i = 0; i < kRecentFileCount; ++i) {
        const std::string slot = s.RecentFile(i);
        // A slot naming no existing file, or an empty one, is turned into the empty marker before
        // its items are built.
        if (slot != kEmptyRecentSlot && (slot.empty() || !QFileInfo(FromNative(slot)).isFile()))
            s.setRecentFile(i, kEmptyRecentSlot);
        const QString path = FromNative(s.RecentFile(i));
        const bool used = path != QLatin1String(kEmptyRecentSlot);
        const QString caption = FromNative(ExtractFileName(ToNative(path)));
        for (QAction* item : {a.reopenItems[i], a.recentItems[i]}) {
            item->setText(caption);
            item->setToolTip(path);
            item->setEnabled(used);
            item->setIcon(used ? icon : QIcon());
        }
    }
    // The Reopen menu needs a used first slot.
    a.reopenMenu->setEnabled(s.RecentFile(0) != kEmptyRecentSlot);
}

void FileCommands::RouvrirClick(int slot) {
    const QString path = FromNative(w_.settings().RecentFile(slot));
    if (FormatOk(path)) ChargeSource(path, false);
}

bool FileCommands::Save() {
    ChartTab* tab = w_.activeTab();
    if (!tab) return false;
    Dialogs& d = w_.dialogs();
    ChartTabs* tabs = w_.tabs();
    QString path = tab->path();

    // The examples shipped with the program are read-only and dated long ago.
    const QFileInfo info(path);
    // A read-only file last changed on a day other than today is taken as a shipped example; the
    // user may save it elsewhere, and its new path then joins the recent files.
    if (!path.isEmpty() && info.exists() && IsReadOnly(path) &&
        QLocale().toString(info.lastModified().date(), QLocale::ShortFormat) !=
            QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)) {
        if (d.message("You cannot overwrite an original example.\r\rSave it to another pathname ?\r", MsgQuestion)) {
            const bool saved = SaveAs();
            MenuReouvrir();
            return saved;
        }
        return false;
    }

    if (!path.isEmpty()) {
        // The folder is the path less the length of its file name, trailing separator kept.
        const QString folder = path.left(path.size() - QFileInfo(path).fileName().size());
        const QString name = QFileInfo(path).fileName();
        // Only a name that Windows-1252 can carry is touched.
        if (FromCp(ToCp(name)) == name) path = folder + FromCp(SuppressAccents(ToCp(name), true, false, d));
        tab->setPath(path);
    }
    // "NoName" or "noname2.alm", in any case, goes to SaveAs like a chart without a path.
    if (path.isEmpty() || path.left(6).toLower() == QStringLiteral("noname")) return SaveAs();

    const int index = tabs->indexOf(tab);
    tabs->setTabText(index, Base(path));
    // "chart.alt" becomes "chart.alm"; the tab's path follows.
    path = WithExtension(path, ".alm");
    tab->setPath(path);
    tabs->setTabToolTip(index, path);
    // A chart read from x.alt is written as x.alm: the caption names the file written.
    w_.DefCaption(path);
    TOBox& box = tab->Box();
    box.FileName = ToNative(path);

    if (w_.settings().Backup()) {
        // A copy, not a move: the chart file stays whole until the new one
        // replaces it, and the old backup until the new one is whole.
        const std::string bak = ToNative(WithExtension(path, ".bak"));
        std::string previous;
        AtomicWrite how;
        how.replaceReadOnly = true;  // the backup was always deleted first
        // With no chart file yet an old .bak is deleted; otherwise the current file's bytes are
        // copied to .bak atomically before the save, and a failed read leaves the old backup.
        if (!QFileInfo::exists(path)) QFile::remove(FromNative(bak));
        else if (ReadWholeFile(ToNative(path), previous, nullptr)) WriteFileAtomically(bak, previous, nullptr, how);
    }
    if (!SaveChart(box, ToNative(path))) return false;  // still modified: nothing is lost
    box.Pbx.Modified = false;
    // After a successful write the recovery copy of this tab is no longer needed.
    if (ChartRecovery* r = w_.recovery()) r->forget(tab);
    return true;
}

bool FileCommands::SaveAs() {
    ChartTab* tab = w_.activeTab();
    if (!tab) return false;
    Dialogs& d = w_.dialogs();
    ChartTabs* tabs = w_.tabs();
    // The dialog starts in the chart's own folder, else the last open folder, else the one in the
    // settings, proposing the tab's caption with .alm.
    QString folder = tab->path().isEmpty() ? openStartFolder_ : QFileInfo(tab->path()).absolutePath();
    if (folder.isEmpty()) folder = FromNative(w_.settings().OpenFolder());
    const QString proposed = QDir(folder).filePath(tabs->tabText(tabs->indexOf(tab)) + QStringLiteral(".alm"));

    QString file;
    for (;;) {
        file = pickSaveFile(proposed, QStringLiteral("Algorigramme (*.Alm *.alm);;Tous Fichiers (*)"));
        if (file.isEmpty()) return false;
        // The extension is forced before the read-only test, so the test checks the name that will
        // really be written.
        file = WithExtension(file, ".alm");
        if (!(QFileInfo::exists(file) && IsReadOnly(file))) break;
        d.message(ToCp(QStringLiteral("\"") + QFileInfo(file).fileName() +
                       QStringLiteral("\" is read-only.\rChoose another name.")),
                  MsgWarning);
    }
    tab->setPath(file);
    tabs->setTabToolTip(tabs->indexOf(tab), file);
    // The tab already carries the new path; declining the overwrite returns without writing.
    if (QFileInfo::exists(file) &&
        !d.message(ToCp(QStringLiteral("The file \"") + QFileInfo(file).fileName() +
                        QStringLiteral("\"\rAlready exists. Overwrite it ?")),
                   MsgQuestion))
        return false;
    w_.DefCaption(file);
    return Save();
}

bool FileCommands::Close() {
    ChartTab* tab = w_.activeTab();
    if (!tab) return false;
    ChartTabs* tabs = w_.tabs();
    TOBox& box = tab->Box();
    if (box.Pbx.Modified) {
        const QString caption = tabs->tabText(tabs->indexOf(tab));
        // Answering no closes the chart without saving; yes with a failed save keeps it open.
        if (w_.dialogs().message(ToCp(QStringLiteral("Save \"") + caption + QStringLiteral("\" ?")), MsgQuestion) &&
            !Save())
            return false;  // the user wants it kept and it could not be written: keep it open
    }
    // Saved, let go by the user, or never changed: nothing to recover.
    if (ChartRecovery* r = w_.recovery()) r->forget(tab);
    MenuReouvrir();

    const int index = tabs->indexOf(tab);
    if (tabs->count() == 1) {
        // The last chart's path is kept as the last file, cut to 128, and the chart toolbar
        // buttons are disabled.
        w_.settings().setLastFile(CutUtf8(tab->path(), 128));
        tabs->removeChartTab(index);
        delete tab;
        w_.program().current = nullptr;
        for (QAction* a : {w_.actions().blackWhite, w_.actions().shadow, w_.actions().bold}) a->setEnabled(false);
        w_.showHomePage();
        w_.DefCaption(QString());
    } else {
        // A neighbour becomes current first, the left one or index 1 when the first tab closes;
        // processEvents lets that switch take effect before the tab is removed, and selectTab runs
        // again because indices shift.
        tabs->activate(index > 0 ? index - 1 : 1);
        QApplication::processEvents();
        w_.selectTab(tabs->currentIndex());
        tabs->removeChartTab(index);
        delete tab;
        w_.selectTab(tabs->currentIndex());
        if (TOBox* current = w_.current()) current->Repaint();
    }
    w_.UpdateMenus();
    return true;
}

void FileCommands::CloseAllOthers() {
    ChartTabs* tabs = w_.tabs();
    if (!tabs->activeTab()) return;
    const QString kept = tabs->tabText(tabs->currentIndex());
    while (tabs->count() > 1) {
        const int i = tabs->currentIndex();
        // Before each Close the kept chart is stepped off, so Close acts on another tab.
        if (tabs->tabText(i) == kept) tabs->activate(i > 0 ? i - 1 : i + 1);
        if (!Close()) break;
        QApplication::processEvents();
    }
}

bool FileCommands::CloseAll() {
    while (w_.tabCount() > 0) {
        // Stops at the first chart the user keeps open, returning false.
        if (!Close()) return false;
        QApplication::processEvents();
    }
    return true;
}

void FileCommands::Quit() { w_.quitNow(); }

void FileCommands::ExportAsText() {
    ChartTab* tab = w_.activeTab();
    if (!tab) return;
    QString path;
    // A chart without a file is exported as NoName.alt in the open folder, else the settings'
    // folder, else the home folder.
    if (tab->path().isEmpty()) {
        // A chart without a file is exported under its caption, in the open folder.
        QString folder = openStartFolder_.isEmpty() ? FromNative(w_.settings().OpenFolder()) : openStartFolder_;
        if (folder.isEmpty()) folder = QDir::homePath();
        path = QDir(folder).filePath(QStringLiteral("NoName.alt"));
    } else {
        path = WithExtension(tab->path(), ".alt");
    }
    // The base name goes to the text writer, and the result is only shown in the text window here,
    // not written to disk.
    const QString text = FromCp(WriteChartText(tab->Box(), ToCp(Base(path))));
    w_.textFileWindow()->Go(path, &text, false);
}

}  // namespace qm
