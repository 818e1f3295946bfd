// Starts the real editor under Xvfb on an example chart, reads back its
// caption and checks the picture of the screen it takes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/SettingsFile.h"

namespace {

// Copies a directory tree file by file and stops at the first directory or file that fails,
// reporting false.
bool CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& e : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + "/" + e.fileName();
        if (e.isDir() ? !CopyTree(e.filePath(), target) : !QFile::copy(e.filePath(), target)) return false;
    }
    return true;
}

}  // namespace

TEST(Smoke, EditorOpensAnExampleUnderXvfb) {
    const QString tree = QCoreApplication::applicationDirPath() + "/../Quillmap";
    const QString program = tree + "/Bin/quillmap";
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the editor first: " << program.toStdString();
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    ASSERT_FALSE(xvfb.isEmpty()) << "xvfb-run is missing (scripts/install-deps installs it)";

    // A private installation and settings, so nothing of the user's is touched
    // and no first-use box stands in front of the chart.
    QTemporaryDir tmp;
    const QString root = tmp.filePath("Quillmap");
    // Only Doc and Examples go into the private installation under QUILLMAP_ROOT.
    ASSERT_TRUE(CopyTree(tree + "/Doc", root + "/Doc"));
    ASSERT_TRUE(CopyTree(tree + "/Examples", root + "/Examples"));
    qm::Settings settings;
    settings.Reset();
    QDir().mkpath(tmp.filePath("config/Mirel"));
    ASSERT_TRUE(qm::WriteSettingsFile(tmp.filePath("config/Mirel/quillmap.cfg").toStdString(), settings));

    const QString chart = root + "/Examples/Factorial.alm";
    const QString shot = QCoreApplication::applicationDirPath() + "/smoke-screenshot.png";
    // An old screenshot is removed first, so one left by an earlier run cannot pass the checks.
    QFile::remove(shot);

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");  // a real X server this time
    env.insert("QUILLMAP_ROOT", root);
    env.insert("XDG_CONFIG_HOME", tmp.filePath("config"));
    env.insert("XDG_STATE_HOME", tmp.filePath("state"));  // recovery files stay in the test
    env.insert("QUILLMAP_SCREENSHOT", shot);
    p.setProcessEnvironment(env);
    // xvfb-run -a takes a free server number; the editor runs on a 1280 × 800 screen at 24-bit
    // colour.
    p.start(xvfb, {"-a", "-s", "-screen 0 1280x800x24", program, chart});
    ASSERT_TRUE(p.waitForFinished(90000)) << "the editor did not end";
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The editor reports its caption on standard output; it must name the chart by its full path.
    EXPECT_TRUE(out.contains("caption: Quillmap - " + chart + "\n")) << out.toStdString();

    QImage img(shot);
    ASSERT_FALSE(img.isNull()) << "no screenshot";
    EXPECT_EQ(img.size(), QSize(1280, 800));
    QHash<QRgb, int> colours;
    // Every second pixel in both directions: 640 × 400 = 256 000 samples. The picture passes with
    // more than 16 colours and its commonest colour under 243 200 samples.
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) ++colours[img.pixel(x, y)];
    int commonest = 0;
    for (int n : colours) commonest = std::max(commonest, n);
    const int samples = (img.width() / 2) * (img.height() / 2);
    EXPECT_GT(colours.size(), 16) << "a blank picture";
    EXPECT_LT(commonest, samples * 95 / 100) << "a blank picture";
}

// What `make install` puts under a prefix is a working editor: the program
// finds its data below share/quillmap by itself.
TEST(Smoke, InstalledEditorFindsItsData) {
    const QString build = QCoreApplication::applicationDirPath() + "/..";
    const QString cmake = QStandardPaths::findExecutable("cmake");
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    ASSERT_FALSE(cmake.isEmpty());
    ASSERT_FALSE(xvfb.isEmpty()) << "xvfb-run is missing (scripts/install-deps installs it)";
    QTemporaryDir tmp;
    const QString prefix = tmp.filePath("prefix");
    QProcess install;
    // Installs the build tree above the test binary into a temporary prefix with cmake.
    install.start(cmake, {"--install", build, "--prefix", prefix});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    for (const char* f : {"bin/quillmap", "bin/quillmap-cli", "share/quillmap/Doc/html/Defaut.htm",
                          "share/quillmap/Doc/help/index.htm", "share/quillmap/Examples/Factorial.alm",
                          "share/quillmap/Templates/Decision.alm", "share/quillmap/Tutorial",
                          "share/applications/quillmap.desktop", "share/mime/packages/quillmap.xml",
                          "share/icons/hicolor/scalable/apps/quillmap.svg"})
        EXPECT_TRUE(QFileInfo::exists(prefix + "/" + f)) << f;
    // The installed example must not be writable by its owner.
    EXPECT_FALSE(QFileInfo(prefix + "/share/quillmap/Examples/Factorial.alm").permissions() & QFile::WriteOwner);

    // Settings from an earlier run, so no first-use box stands in the way.
    qm::Settings settings;
    settings.Reset();
    QDir().mkpath(tmp.filePath("config/Mirel"));
    ASSERT_TRUE(qm::WriteSettingsFile(tmp.filePath("config/Mirel/quillmap.cfg").toStdString(), settings));
    const QString chart = prefix + "/share/quillmap/Templates/Decision.alm";
    const QString shot = tmp.filePath("shot.png");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    // Without QUILLMAP_ROOT, the installed program has to find its data from its own place.
    env.remove("QUILLMAP_ROOT");
    env.insert("XDG_CONFIG_HOME", tmp.filePath("config"));
    env.insert("XDG_STATE_HOME", tmp.filePath("state"));  // recovery files stay in the test
    env.insert("QUILLMAP_SCREENSHOT", shot);
    p.setProcessEnvironment(env);
    // The working directory is the temporary directory, outside the build tree.
    p.setWorkingDirectory(tmp.path());
    p.start(xvfb, {"-a", "-s", "-screen 0 1024x768x24", prefix + "/bin/quillmap", chart});
    ASSERT_TRUE(p.waitForFinished(90000)) << "the editor did not end";
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains("caption: Quillmap - " + chart + "\n")) << out.toStdString();
    // The home page path recorded in the settings is the installed one.
    qm::Settings after;
    ASSERT_EQ(qm::LoadSettings({tmp.filePath("config/Mirel/quillmap.cfg").toStdString(), ""}, after),
              qm::SettingsLoad::Loaded);
    // canonicalFilePath resolves any symbolic link in the temporary path.
    EXPECT_EQ(QString::fromStdString(after.HomePage()),
              QFileInfo(prefix).canonicalFilePath() + "/share/quillmap/Doc/html/Defaut.htm");
}
