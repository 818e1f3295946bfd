#pragma once
// An install tree, a loopback server and a key pair, and the update engine
// or window pointed at them; the log is kept as (text, colour) lines.
#include <gtest/gtest.h>

#include <QStringList>
#include <utility>
#include <vector>

#include "UpdateKit.h"
#include "update/UpdateConfig.h"
#include "update/UpdateTexts.h"

namespace qm::test {

inline QDateTime Local(int y, int m, int d, int h) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

struct UpdateFixture : ::testing::Test {
    LoopbackServer server;
    KeyPair key;
    InstallTree tree{QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())};
    QByteArray installed = StandInProgram(QStringLiteral("20261201000000"));
    QByteArray newer = StandInProgram(QStringLiteral("20261212000000"), 15000);
    QDateTime installedDate = Local(2026, 12, 10, 9);
    QDateTime nextDay = Local(2026, 12, 11, 8);
    std::vector<std::pair<QString, unsigned>> lines;

    void SetUp() override { tree.install(installed, installedDate); }

    UpdateConfig config() const {
        UpdateConfig c;
        c.server = server.url();
        c.publicKey = key.publicHex();
        c.binFolder = tree.bin;
        c.programName = QStringLiteral("quillmap");
        c.updatePath = QStringLiteral("Quillmap/en");
        return c;
    }
    void publishNewer() { Publish(server, ProgramPath(), newer, nextDay, key); }

    bool logged(const char* text, unsigned colour) const {
        for (const auto& l : lines)
            if (l.first == QString::fromLatin1(text) && l.second == colour) return true;
        return false;
    }
    QString logText() const {
        QString all;
        for (const auto& l : lines) all += l.first + QStringLiteral(" | ");
        return all;
    }
    // The tree holds the installed program as it was, and nothing else.
    void expectUntouched() const {
        EXPECT_EQ(tree.binFiles(), QStringList{QStringLiteral("quillmap")});
        EXPECT_EQ(ReadAll(tree.program), installed);
    }
};

}  // namespace qm::test
