/*
 * Reads and writes the program's settings as fields at fixed offsets in one byte block, with a
 * layout that does not depend on the host's byte order. Numbers are little-endian, texts are a
 * length byte followed by that many bytes, and the recent files sit in fixed 256-byte slots. Reset
 * zeroes the whole block and then writes the defaults, so any field that ApplyDefaults does not
 * set stays 0.
 */
#include "support/Settings.h"

#include <algorithm>
#include <cstring>

namespace qm {

namespace so = settings_offset;

namespace {
constexpr std::size_t kRecentSlotSize = 256;
}

std::uint16_t Settings::u16(std::size_t at) const {
    return static_cast<std::uint16_t>(bytes_[at] | (bytes_[at + 1] << 8));
}

void Settings::setU16(std::size_t at, std::uint16_t v) {
    bytes_[at] = static_cast<std::uint8_t>(v & 0xFF);
    bytes_[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

std::string Settings::str(std::size_t at, std::size_t capacity) const {
    std::size_t n = std::min<std::size_t>(bytes_[at], capacity);
    // A length byte above capacity is clamped to it, so the read stays inside the field.
    return std::string(reinterpret_cast<const char*>(&bytes_[at + 1]), n);
}

void Settings::setStr(std::size_t at, std::size_t capacity, const std::string& v) {
    // Longer texts are cut to capacity, so the field needs capacity + 1 bytes.
    std::size_t n = std::min(v.size(), capacity);
    bytes_[at] = static_cast<std::uint8_t>(n);
    std::memcpy(&bytes_[at + 1], v.data(), n);
}

std::string Settings::RecentFile(int slot) const {
    if (slot < 0 || slot >= kRecentFileCount) return kEmptyRecentSlot;
    // Each slot is one length byte plus 255 text bytes, so slot 2 starts 512 bytes after
    // RecentFiles.
    return str(so::RecentFiles + kRecentSlotSize * static_cast<std::size_t>(slot), 255);
}

void Settings::setRecentFile(int slot, const std::string& path) {
    if (slot < 0 || slot >= kRecentFileCount) return;
    setStr(so::RecentFiles + kRecentSlotSize * static_cast<std::size_t>(slot), 255, path);
}

double Settings::SettingsDate() const {
    std::uint64_t bits = 0;
    // The eight bytes are assembled little-endian into the bits of a double, whatever the host's
    // byte order.
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes_[so::SettingsDate + static_cast<std::size_t>(i)];
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void Settings::setSettingsDate(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (std::size_t i = 0; i < 8; ++i) bytes_[so::SettingsDate + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void Settings::ApplyDefaults() {
    setSound(true);
    setHints(true);
    setBoldButton(false);
    setMessages(true);
    setOpenLast(false);
    for (int i = 0; i < kRecentFileCount; ++i) setRecentFile(i, kEmptyRecentSlot);
    setLastFile("");
    setHomePage("");
    setVersion(kProgramVersion);
    setNoSuperposition(false);
    setBackup(true);
    setBoldLines(false);
    setUseGrid(true);
    setShowCoordinates(true);
    setOpenFolder("");
    setLayoutMarker(kLayoutMarker);
}

void Settings::Reset() {
    bytes_.fill(0);
    ApplyDefaults();
}

std::string VersionText(std::uint16_t version) {
    if (version == 0) return "";
    std::string s = std::to_string(version);
    // A dot goes before the last two digits: 123 gives "1.23", and 5 gives ".5".
    std::size_t at = s.size() >= 2 ? s.size() - 2 : 0;
    s.insert(at, ".");
    return s;
}

}  // namespace qm
