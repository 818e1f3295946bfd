/*
 * Builds the fixtures for update tests: a libsodium Ed25519 key pair that signs payloads, shell
 * scripts carrying a release marker, and routes on a LoopbackServer that serve a file and its
 * detached signature side by side. InstallTree makes a per-process scratch folder with an
 * executable program inside and deletes it on destruction.
 */
#include "UpdateKit.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <stdexcept>

#include "update/DownloadRules.h"
#include "update/VersionCheck.h"

namespace qm::test {

KeyPair::KeyPair() {
    // sodium_init returns 1 when already initialised, so building several pairs in one process
    // still passes this check.
    if (sodium_init() < 0) throw std::runtime_error("libsodium");
    crypto_sign_keypair(pk, sk);
}

QString KeyPair::publicHex() const { return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(pk), 32).toHex()); }

QByteArray KeyPair::sign(const QByteArray& bytes) const {
    // The detached signature always has crypto_sign_BYTES length, so no length output is
    // requested.
    QByteArray sig(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), sk);
    return sig;
}

QByteArray StandInProgram(const QString& stamp, int size) {
    QByteArray script = "#!/bin/sh\n# " + QByteArray::fromStdString(update::ReleaseMarker(stamp.toStdString())) +
                        "\necho started > \"$(dirname \"$0\")/started\"\nsleep 2\nexit 0\n";
    while (script.size() < size) script += "# padding padding padding padding padding padding padding\n";
    // Whole padding lines are appended, so the result is at least size bytes and may overshoot by
    // under one line; a size below the script's own length leaves it unpadded.
    return script;
}

QString ProgramPath() {
    return QString::fromStdString(update::ProgramResource(update::kUpdatePath, update::kProgramName));
}
QString UpdaterPath() { return QString::fromStdString(update::UpdaterResource()); }

void Publish(LoopbackServer& server, const QString& path, const QByteArray& bytes, const QDateTime& lastModified,
             const KeyPair& key) {
    Route file;
    file.body = bytes;
    file.lastModified = lastModified;
    server.set(path, file);
    Route sig;
    sig.body = key.sign(bytes);
    // The signature covers exactly the bytes served at path, and is served at path plus ".sig".
    server.set(path + QStringLiteral(".sig"), sig);
}

InstallTree::InstallTree(const QString& name) {
    const QString scratch = qEnvironmentVariable("TEST_TMPDIR", QDir::tempPath());
    // The pid keeps concurrent test processes from sharing a tree.
    root = QDir(scratch).absoluteFilePath(QStringLiteral("qm_update_") + name + QStringLiteral("_") +
                                          QString::number(QCoreApplication::applicationPid()));
    // Clears leftovers from an earlier run before recreating Bin/.
    QDir(root).removeRecursively();
    bin = root + QStringLiteral("/Bin/");
    QDir().mkpath(bin);
    program = bin + QStringLiteral("quillmap");
}

InstallTree::~InstallTree() { QDir(root).removeRecursively(); }

void InstallTree::install(const QByteArray& bytes, const QDateTime& dated) {
    QFile f(program);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the program");
    f.write(bytes);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                     QFile::ReadOther | QFile::ExeOther);
    // The time is set last because writing would bump it; the file is reopened because setFileTime
    // needs an open file.
    if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(dated, QFileDevice::FileModificationTime))
        throw std::runtime_error("cannot date the program");
}

QStringList InstallTree::binFiles() const {
    return QDir(bin).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // An unreadable file and an empty one both yield an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace qm::test
