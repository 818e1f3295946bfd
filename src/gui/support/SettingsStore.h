#pragma once
// Where the settings file lives, and loading it with its date.
#include <QString>

#include "support/SettingsFile.h"

namespace qm {

// The two copies for a program file: MakerFolder() + name and rootFolder + name,
// name being the program file's base name + ".cfg".
SettingsPaths SettingsPathsFor(const QString& rootFolder, const QString& programPath);

// Loads the record (see LoadSettings) and, when loaded, sets SettingsDate to the
// modification date of the file read.
SettingsLoad LoadSettingsFile(const SettingsPaths& paths, Settings& record);

}  // namespace qm
