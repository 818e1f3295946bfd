#include "support/SettingsFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/FileNames.h"
#include "support/Files.h"

namespace qm {

std::string SettingsFileName(const std::string& programPath) {
    return BaseName(programPath) + ".cfg";
}

namespace {

// Reads up to one record; returns the number of bytes read (0 when unreadable).
std::size_t ReadInto(const std::string& path, Settings::Bytes& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<std::size_t>(in.gcount());
}

bool Exists(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

}  // namespace

SettingsLoad LoadSettings(const SettingsPaths& paths, Settings& record, std::string* readPath) {
    if (!paths.user.empty()) {
        Settings::Bytes buf{};
        if (ReadInto(paths.user, buf) == kSettingsSize) {
            record.bytes() = buf;
            if (readPath) *readPath = paths.user;
            return SettingsLoad::Loaded;
        }
    }
    if (!paths.install.empty() && Exists(paths.install)) {
        Settings::Bytes buf = record.bytes();
        std::size_t n = ReadInto(paths.install, buf);
        // Whatever was read replaces the old bytes; the rest stays as it was.
        std::copy(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(n), record.bytes().begin());
        if (readPath) *readPath = paths.install;
        return SettingsLoad::Loaded;
    }
    return SettingsLoad::NotFound;
}

bool WriteSettingsFile(const std::string& path, const Settings& record) {
    // The program's own file: a read-only copy is replaced, as it always was.
    AtomicWrite how;
    how.replaceReadOnly = true;
    how.plainTemporaryName = true;
    const auto& b = record.bytes();
    return WriteFileAtomically(path, std::string(reinterpret_cast<const char*>(b.data()), b.size()), nullptr, how);
}

void SaveSettings(const SettingsPaths& paths, const Settings& record) {
    if (!paths.user.empty()) {
        std::error_code ec;  // a folder that cannot be made shows up as a failed write
        std::filesystem::create_directories(std::filesystem::path(paths.user).parent_path(), ec);
        if (!WriteSettingsFile(paths.user, record))
            throw std::runtime_error("Cannot write the settings file " + paths.user);
        if (!paths.install.empty()) WriteSettingsFile(paths.install, record);
        return;
    }
    if (!paths.install.empty() && !WriteSettingsFile(paths.install, record))
        throw std::runtime_error("Cannot write the settings file " + paths.install);
}

}  // namespace qm
