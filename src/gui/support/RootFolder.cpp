/*
 * Finds the installation root. QUILLMAP_ROOT is used when set. Otherwise the root is the
 * executable folder's parent, or that parent's share/quillmap/ when the parent has no Doc folder
 * but share/quillmap/ does.
 */
#include "support/RootFolder.h"

#include <QDir>
#include <QFileInfo>

namespace qm {

namespace {
// Cleans the path and ends it with exactly one slash, so callers can append file names by plain
// concatenation.
QString WithSlash(QString path) {
    path = QDir::cleanPath(path);
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}
}  // namespace

QString FindRootFolder(const QString& executableFolder) {
    const QString forced = qEnvironmentVariable("QUILLMAP_ROOT");
    if (!forced.isEmpty()) return WithSlash(QFileInfo(forced).absoluteFilePath());
    QDir dir(executableFolder);
    dir.cdUp();
    const QString root = WithSlash(dir.absolutePath());
    if (!QFileInfo(root + QStringLiteral("Doc")).isDir()) {
        const QString shared = root + QStringLiteral("share/quillmap/");
        if (QFileInfo(shared + QStringLiteral("Doc")).isDir()) return shared;
    }
    return root;
}

}  // namespace qm
