#pragma once
// What an update test publishes: a throwaway key pair, signed files on the
// loopback server, stand-in programs carrying a release stamp, and a
// temporary install tree.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "LoopbackServer.h"

namespace qm::test {

struct KeyPair {
    KeyPair();  // a fresh one
    QString publicHex() const;
    QByteArray sign(const QByteArray& bytes) const;
    unsigned char pk[32];
    unsigned char sk[64];
};

// A shell script of at least 10000 bytes stamped with this release; when
// started it writes "started" beside itself and lives two seconds.
QByteArray StandInProgram(const QString& stamp, int size = 12000);

// The program's resource on the server, and the updater's.
QString ProgramPath();
QString UpdaterPath();

// file and file.sig (signed by key) on the server.
void Publish(LoopbackServer& server, const QString& path, const QByteArray& bytes, const QDateTime& lastModified,
             const KeyPair& key);

// root/Bin/quillmap: an installed stand-in (mode 0755) dated `dated`.
struct InstallTree {
    explicit InstallTree(const QString& name);  // in the test's scratch folder
    ~InstallTree();
    InstallTree(const InstallTree&) = delete;
    InstallTree& operator=(const InstallTree&) = delete;
    QString root;
    QString bin;  // with a trailing "/"
    QString program;
    void install(const QByteArray& bytes, const QDateTime& dated);
    // Every file name in Bin/, sorted.
    QStringList binFiles() const;
};

QByteArray ReadAll(const QString& path);

}  // namespace qm::test
