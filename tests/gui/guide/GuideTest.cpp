// The user guide as installed: every help context the program opens has its
// page, every link and picture of the guide resolves, and every command of
// the main window is explained somewhere in it.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

#include "FakeDialogs.h"
#include "shell/MainWindow.h"
#include "support/Help.h"
#include "support/HelpViewer.h"
#include "support/Settings.h"
#include "support/SettingsFile.h"

using namespace qm;

namespace {

QString Tree() { return QDir::cleanPath(QStringLiteral(QUILLMAP_TREE)); }
QString HelpFolder() { return Tree() + QStringLiteral("/Doc/help"); }

QString Read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

QStringList Pages(const QString& folder) {
    QStringList pages;
    QDirIterator it(folder, {QStringLiteral("*.htm")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) pages << it.next();
    pages.sort();
    return pages;
}

// What a reader sees of a page: its text with the markup gone and every run
// of white space (non-breaking spaces included) made one space.
QString Visible(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    QString text = doc.toPlainText();
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text.simplified();
}

QStringList Captures(const QString& text, const QRegularExpression& re) {
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();) found << it.next().captured(1);
    return found;
}

// Nothing drawn: as seen on the white page, no more than a few pixels stand
// out from the corner's colour.
bool Blank(const QImage& picture) {
    QImage seen(picture.size(), QImage::Format_RGB32);
    seen.fill(Qt::white);
    QPainter(&seen).drawImage(0, 0, picture);
    const QColor background = seen.pixelColor(0, 0);
    int drawn = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const QColor c = seen.pixelColor(x, y);
            if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) +
                    qAbs(c.blue() - background.blue()) > 150)
                ++drawn;
        }
    return drawn * 200 < seen.width() * seen.height();
}

// The help contexts the sources open: literal numbers handed to the help or
// set on a control for F1, and named help-context constants.
QSet<int> ContextsInSources() {
    static const QRegularExpression calls(
        QStringLiteral(R"re((?:[Hh]elp\w*(?:\(\))?(?:\.|->)show|showHelp|onHelp|SetHelpContext\([^,;]+,)\s*\(?\s*(-?\d+)\s*\))re"));
    static const QRegularExpression constants(QStringLiteral(R"re(\w*HelpContext\w*\s*=\s*(-?\d+))re"));
    QSet<int> contexts;
    QDirIterator it(QStringLiteral(QUILLMAP_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString code = Read(it.next());
        for (const QString& n : Captures(code, calls) + Captures(code, constants)) contexts << n.toInt();
    }
    return contexts;
}

}  // namespace

TEST(Guide, EveryHelpContextLandsOnItsPage) {
    test::FakeDialogs dialogs;
    Help help(dialogs, nullptr);
    help.setHelpFile(HelpFolder() + QStringLiteral("/index.htm"));

    // What each context is about, as its page must say it.
    const struct {
        int context;
        const char* topic;
    } landings[] = {
        {0, "Contents"},                        // the Help menu and the Help button
        {2, "The page menu"},                   // "&Help" of the page menu
        {7, "Graphic aspect ISO 5807"},         // the aspect choice of the module properties
    };
    const QSet<int> used = ContextsInSources();
    for (const auto& l : landings) EXPECT_TRUE(used.contains(l.context)) << "context " << l.context << " no longer used?";

    for (int context : used) {
        const QString page = help.topicFile(context);
        ASSERT_TRUE(QFileInfo(page).isFile()) << "help context " << context << " has no page " << page.toStdString();
        EXPECT_TRUE(help.show(context)) << context;
    }
    for (const auto& l : landings)
        EXPECT_TRUE(Visible(Read(help.topicFile(l.context))).contains(QLatin1String(l.topic)))
            << "context " << l.context << " lands on a page without \"" << l.topic << "\"";
    EXPECT_TRUE(dialogs.shown.empty());
    delete help.viewer();
}

TEST(Guide, LinksAndPicturesResolveAndEveryPageIsReachable) {
    static const QRegularExpression hrefs(QStringLiteral(R"re(<a\s[^>]*href="([^"]+)")re"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression images(QStringLiteral(R"re(<img\s[^>]*src="([^"]+)")re"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sheets(QStringLiteral(R"re(<link\s[^>]*href="([^"]+)")re"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression anchors(QStringLiteral(R"re((?:name|id)="([^"]+)")re"));

    const QStringList pages = Pages(HelpFolder()) + QStringList{Tree() + QStringLiteral("/Doc/html/Defaut.htm")};
    ASSERT_GT(pages.size(), 10) << "the guide is not installed in " << HelpFolder().toStdString();

    QSet<QString> reached{QFileInfo(HelpFolder() + QStringLiteral("/index.htm")).canonicalFilePath()};
    int pictures = 0;
    for (const QString& page : pages) {
        const QString html = Read(page);
        const QDir dir = QFileInfo(page).dir();
        const std::string where = QFileInfo(page).fileName().toStdString();

        for (const QString& link : Captures(html, hrefs)) {
            const QUrl url(link);
            if (!url.scheme().isEmpty()) continue;  // the maker's web site
            const QString file = url.path().isEmpty() ? page : dir.absoluteFilePath(url.path());
            ASSERT_TRUE(QFileInfo(file).isFile()) << where << ": broken link " << link.toStdString();
            if (url.hasFragment()) {
                EXPECT_TRUE(Captures(Read(file), anchors).contains(url.fragment()))
                    << where << ": no anchor for " << link.toStdString();
            }
            reached << QFileInfo(file).canonicalFilePath();
        }
        for (const QString& sheet : Captures(html, sheets))
            EXPECT_TRUE(QFileInfo(dir.absoluteFilePath(sheet)).isFile()) << where << ": no " << sheet.toStdString();

        for (const QString& src : Captures(html, images)) {
            ++pictures;
            const QImage image(dir.absoluteFilePath(src));
            ASSERT_FALSE(image.isNull()) << where << ": picture " << src.toStdString() << " missing";
            EXPECT_FALSE(Blank(image)) << where << ": picture " << src.toStdString() << " is blank";
            // The sharp copy for screens with a device pixel ratio of 2.
            const QString sharp = dir.absoluteFilePath(QString(src).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")));
            const QImage twice(sharp);
            ASSERT_FALSE(twice.isNull()) << where << ": no " << sharp.toStdString();
            EXPECT_NEAR(twice.width(), 2 * image.width(), 16) << sharp.toStdString();
            EXPECT_NEAR(twice.height(), 2 * image.height(), 16) << sharp.toStdString();
        }
    }
    EXPECT_GE(pictures, 3);
    for (const QString& page : Pages(HelpFolder()))
        EXPECT_TRUE(reached.contains(QFileInfo(page).canonicalFilePath()))
            << QFileInfo(page).fileName().toStdString() << " is linked from no page";
}

// Every menu item, popup menu item and toolbar button of the main window is
// named in the guide by the caption the user sees.
TEST(Guide, ExplainsEveryCommandOfTheMainWindow) {
    QString guide;
    for (const QString& page : Pages(HelpFolder())) guide += Visible(Read(page)) + QLatin1Char('\n');
    ASSERT_FALSE(guide.isEmpty());

    QTemporaryDir tmp;
    const QString root = tmp.filePath(QStringLiteral("Quillmap")) + QLatin1Char('/');
    QDir().mkpath(root + QStringLiteral("Templates"));
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toUtf8());
    SettingsPaths paths{tmp.filePath(QStringLiteral("quillmap.cfg")).toStdString(),
                        (root + QStringLiteral("quillmap.cfg")).toStdString()};
    Settings settings;
    settings.Reset();
    ASSERT_TRUE(WriteSettingsFile(paths.user, settings));
    ShellConfig config;
    config.rootFolder = root;
    config.programPath = QStringLiteral("/opt/Quillmap/Bin/quillmap");
    config.settingsPaths = paths;
    config.changeWorkingFolder = false;
    test::FakeDialogs dialogs;
    MainWindow window(config, &dialogs);
    window.firstActivation();

    QStringList captions;
    for (const QAction* a : window.findChildren<QAction*>()) {
        if (a->isSeparator()) continue;
        QString caption = a->text().section(QLatin1Char('\t'), 0, 0);
        caption.remove(QLatin1Char('&'));
        caption = caption.simplified();
        // Recent-file slots show file names; the zoom steps are numbers.
        if (caption.isEmpty() || caption == QLatin1String("-") || !caption.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            continue;
        if (!captions.contains(caption)) captions << caption;
    }
    ASSERT_GT(captions.size(), 60) << "the main window's commands were not found";
    for (const QString& caption : captions)
        EXPECT_TRUE(guide.contains(caption)) << "the guide never names \"" << caption.toStdString() << "\"";
    qunsetenv("XDG_CONFIG_HOME");
}
