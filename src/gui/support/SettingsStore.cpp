/*
 * Builds the per-user and installation paths of a program's settings file and loads through
 * LoadSettings. After a load it stamps the record with the modification date of the file
 * LoadSettings reports as read.
 */
#include "support/SettingsStore.h"

#include <QDir>

#include "support/Encoding.h"
#include "support/FileSystem.h"

namespace qm {

SettingsPaths SettingsPathsFor(const QString& rootFolder, const QString& programPath) {
    const QString name = QString::fromStdString(SettingsFileName(ToNative(programPath)));
    const QString maker = MakerFolder(false);
    SettingsPaths p;
    // Without a maker folder the user path is left empty, so only the installation copy is named.
    if (!maker.isEmpty()) p.user = ToNative(maker + name);
    p.install = ToNative(QDir(rootFolder).filePath(name));
    return p;
}

SettingsLoad LoadSettingsFile(const SettingsPaths& paths, Settings& record) {
    std::string read;
    SettingsLoad r = LoadSettings(paths, record, &read);
    if (r == SettingsLoad::Loaded) record.setSettingsDate(DateTimeNumber(FileDate(FromNative(read))));
    return r;
}

}  // namespace qm
