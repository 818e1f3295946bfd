// The update window: opening and its check, Cancel in the middle of a
// download, and one whole update in a temporary install tree.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "UpdateFixture.h"
#include "update/UpdateWindow.h"
#include "update/WebUpdate.h"

namespace qm::test {
namespace {

using namespace update;

// Colours are packed with red in the low byte: 0x0000FF gives red 255 and 0xFF0000 gives blue 255.
QColor Colour(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The log's lines with the colour each was written in.
std::vector<std::pair<QString, QColor>> LogLines(const QTextEdit* log) {
    std::vector<std::pair<QString, QColor>> out;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next()) {
        QColor colour;
        // The colour comes from the block's first fragment. An empty line keeps an invalid QColor.
        if (b.begin() != b.end()) colour = b.begin().fragment().charFormat().foreground().color();
        out.emplace_back(b.text(), colour);
    }
    return out;
}

bool Shows(const QTextEdit* log, const QString& text, unsigned colour) {
    for (const auto& l : LogLines(log))
        if (l.first == text && l.second == Colour(colour)) return true;
    return false;
}

// Polls every 50 ms while processing events, so queued signals and timers still run. Returns the
// last result whether or not time ran out.
bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    return done();
}

struct UpdateWindowTest : UpdateFixture {
    // Each test gets a fresh window beside the fixture's server and install tree.
    UpdateWindow window;
};

TEST_F(UpdateWindowTest, OpeningChecksThroughTheProxy) {
    publishNewer();
    UpdateConfig c = config();
    // The loopback server is its own proxy.
    c.proxy = {true, "127.0.0.1", QUrl(server.url()).port()};
    window.Go(c);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QString::fromLatin1(kCaption));
    const auto lines = LogLines(window.log());
    // The log is expected to start with the waiting line and a dashed separator, followed by the
    // green advice. With a newer file only Download is enabled.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines[0].first.startsWith(QString::fromLatin1(kWaitPlease)));
    EXPECT_EQ(lines[1].first, QStringLiteral("---------"));
    EXPECT_TRUE(Shows(window.log(), QString::fromLatin1(kOnlyExecutables), kGreen));
    EXPECT_TRUE(window.downloadButton()->isEnabled());
    EXPECT_FALSE(window.installButton()->isEnabled());
    EXPECT_TRUE(window.proxyGroup()->isVisibleTo(&window));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("ProxyNameLab"))->text(), QStringLiteral("127.0.0.1"));
    // The check asks for the program path exactly once.
    EXPECT_EQ(server.hits(ProgramPath()), 1);

    // Same day: nothing to download, no proxy shown.
    Publish(server, ProgramPath(), newer, installedDate.addSecs(3600 * 5), key);
    window.Go(config());
    EXPECT_TRUE(Shows(window.log(), QString::fromLatin1(kLastVersion), kGreen));
    EXPECT_FALSE(window.downloadButton()->isEnabled());
    EXPECT_FALSE(window.proxyGroup()->isVisibleTo(&window));
    window.hide();
}

TEST_F(UpdateWindowTest, CancelDuringTheDownload) {
    Route slow;
    slow.body = newer;
    slow.lastModified = nextDay;
    // The first route answers at once, so the opening check succeeds and enables Download. The
    // stall is added only for the download that follows.
    server.set(ProgramPath(), slow);
    window.Go(config());
    ASSERT_TRUE(window.downloadButton()->isEnabled());
    slow.stallMs = 20000;
    server.set(ProgramPath(), slow);
    // Update again in the middle only shows the window.
    QTimer::singleShot(200, &window, [&] { window.Go(config()); });
    // Both timers fire while the download click is still running, so the second Go and the Cancel
    // happen mid-download.
    QTimer::singleShot(400, window.cancelButton(), &QPushButton::click);
    window.downloadButton()->click();
    // Cancel ends with the orange timeout line, hides the window and leaves the tree as installed.
    EXPECT_TRUE(Shows(window.log(), QString::fromLatin1(kTimeOut), kOrange));
    EXPECT_FALSE(window.isVisible());
    expectUntouched();
}

TEST_F(UpdateWindowTest, WholeUpdateSwapsAndRestartsTheProgram) {
    publishNewer();
    // The real updater program, signed like the program, is served beside it.
    Publish(server, UpdaterPath(), ReadAll(QStringLiteral(QUILLMAP_UPDATER)), nextDay, key);
    int terminated = 0;
    // Replacing terminate with a counter keeps the test process running when Install ends the
    // program.
    window.terminate = [&] { ++terminated; };
    window.Go(config());
    window.downloadButton()->click();
    ASSERT_TRUE(window.installButton()->isEnabled());
    EXPECT_EQ(window.windowTitle(), QString::fromLatin1(kNewDownloaded));
    window.installButton()->click();
    EXPECT_EQ(terminated, 1);

    const QString started = tree.bin + QStringLiteral("started");
    // The swap runs in another process, so the test waits up to 20 s for the started file to
    // appear in Bin.
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(started); }, 20000));
    EXPECT_EQ(ReadAll(tree.program), newer);
    EXPECT_TRUE(QFileInfo(tree.program).permissions() & QFile::ExeOther);
    // After the restart only the program and the started marker remain, so the downloaded copy is
    // gone.
    EXPECT_TRUE(WaitFor([&] { return tree.binFiles() == QStringList{"quillmap", "started"}; }, 5000))
        << tree.binFiles().join(' ').toStdString();
    window.hide();
}

}  // namespace
}  // namespace qm::test
