#pragma once
// Reading and writing the settings file: one Settings record of 3624 bytes,
// without header or trailer. Paths are native (UTF-8) file names.
#include <string>

#include "support/Settings.h"

namespace qm {

struct SettingsPaths {
    std::string user;     // the maker folder's copy; empty when there is no maker folder
    std::string install;  // the installation folder's copy
};

enum class SettingsLoad { NotFound, Loaded };

// "quillmap" for "/x/Bin/quillmap" or "C:\x\Quillmap.exe": the settings file is that + ".cfg".
std::string SettingsFileName(const std::string& programPath);

// The user copy when it holds a whole record, else the installation copy when
// it exists (a short read then keeps the bytes read so far over the old ones).
// `readPath` receives the file that was read.
SettingsLoad LoadSettings(const SettingsPaths& paths, Settings& record, std::string* readPath = nullptr);

// Writes the user copy (skipped when its path is empty; its folder is made
// when missing), then the installation copy. Each copy is written as chart
// files are (WriteFileAtomically): a failed write leaves the file on disk as
// it was, and a symbolic link stays a link.
// Throws std::runtime_error when the user copy (or, without one, the
// installation copy) cannot be written. A failure on the installation copy
// after a good user copy is not an error: the settings are safe.
void SaveSettings(const SettingsPaths& paths, const Settings& record);

// Writes one copy; false on failure (the old file untouched).
bool WriteSettingsFile(const std::string& path, const Settings& record);

}  // namespace qm
