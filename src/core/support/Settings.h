#pragma once
// The program options, kept as the 3624-byte record of the settings file.
// The record is held as raw bytes so that reserved bytes survive a load/save
// round trip unchanged; the accessors read and write the fields in place.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qm {

constexpr std::size_t kSettingsSize = 3624;
constexpr std::uint16_t kProgramVersion = 281;   // shown as 2.81
constexpr std::uint16_t kLayoutMarker = 5726;
constexpr int kRecentFileCount = 10;
constexpr const char* kEmptyRecentSlot = "-";

// Byte offsets of the fields inside the record.
namespace settings_offset {
constexpr std::size_t Sound = 0;
constexpr std::size_t Hints = 1;
constexpr std::size_t BoldButton = 2;
constexpr std::size_t Messages = 3;
constexpr std::size_t OpenLast = 4;
constexpr std::size_t RecentFiles = 261;  // 10 x 256 bytes
constexpr std::size_t SettingsDate = 2824;
constexpr std::size_t LastFile = 2832;    // 1 + 128 bytes
constexpr std::size_t HomePage = 2961;    // 1 + 128 bytes
constexpr std::size_t Version = 3090;
constexpr std::size_t NoSuperposition = 3354;
constexpr std::size_t Backup = 3355;
constexpr std::size_t BoldLines = 3356;
constexpr std::size_t UseGrid = 3357;
constexpr std::size_t ShowCoordinates = 3358;
constexpr std::size_t OpenFolder = 3359;  // 1 + 255 bytes
constexpr std::size_t LayoutMarker = 3616;
}  // namespace settings_offset

class Settings {
public:
    using Bytes = std::array<std::uint8_t, kSettingsSize>;

    Settings() { bytes_.fill(0); }

    Bytes& bytes() { return bytes_; }
    const Bytes& bytes() const { return bytes_; }

    bool Sound() const { return flag(settings_offset::Sound); }
    void setSound(bool v) { setFlag(settings_offset::Sound, v); }
    bool Hints() const { return flag(settings_offset::Hints); }
    void setHints(bool v) { setFlag(settings_offset::Hints, v); }
    bool BoldButton() const { return flag(settings_offset::BoldButton); }
    void setBoldButton(bool v) { setFlag(settings_offset::BoldButton, v); }
    bool Messages() const { return flag(settings_offset::Messages); }
    void setMessages(bool v) { setFlag(settings_offset::Messages, v); }
    bool OpenLast() const { return flag(settings_offset::OpenLast); }
    void setOpenLast(bool v) { setFlag(settings_offset::OpenLast, v); }
    bool NoSuperposition() const { return flag(settings_offset::NoSuperposition); }
    void setNoSuperposition(bool v) { setFlag(settings_offset::NoSuperposition, v); }
    bool Backup() const { return flag(settings_offset::Backup); }
    void setBackup(bool v) { setFlag(settings_offset::Backup, v); }
    bool BoldLines() const { return flag(settings_offset::BoldLines); }
    void setBoldLines(bool v) { setFlag(settings_offset::BoldLines, v); }
    bool UseGrid() const { return flag(settings_offset::UseGrid); }
    void setUseGrid(bool v) { setFlag(settings_offset::UseGrid, v); }
    bool ShowCoordinates() const { return flag(settings_offset::ShowCoordinates); }
    void setShowCoordinates(bool v) { setFlag(settings_offset::ShowCoordinates, v); }

    // Slot 0 is the most recent; "-" marks an empty slot.
    std::string RecentFile(int slot) const;
    void setRecentFile(int slot, const std::string& path);  // cut to 255 characters

    double SettingsDate() const;  // days since 1899-12-30, local time
    void setSettingsDate(double v);

    std::string LastFile() const { return str(settings_offset::LastFile, 128); }
    void setLastFile(const std::string& v) { setStr(settings_offset::LastFile, 128, v); }
    std::string HomePage() const { return str(settings_offset::HomePage, 128); }
    void setHomePage(const std::string& v) { setStr(settings_offset::HomePage, 128, v); }
    std::string OpenFolder() const { return str(settings_offset::OpenFolder, 255); }
    void setOpenFolder(const std::string& v) { setStr(settings_offset::OpenFolder, 255, v); }

    std::uint16_t Version() const { return u16(settings_offset::Version); }
    void setVersion(std::uint16_t v) { setU16(settings_offset::Version, v); }
    std::uint16_t LayoutMarker() const { return u16(settings_offset::LayoutMarker); }
    void setLayoutMarker(std::uint16_t v) { setU16(settings_offset::LayoutMarker, v); }

    // Sets the fields that have a default; every other byte stays as it is.
    void ApplyDefaults();
    // Zeroes the whole record, then applies the defaults.
    void Reset();

private:
    bool flag(std::size_t at) const { return bytes_[at] != 0; }
    void setFlag(std::size_t at, bool v) { bytes_[at] = v ? 1 : 0; }
    std::uint16_t u16(std::size_t at) const;
    void setU16(std::size_t at, std::uint16_t v);
    // Length-prefixed string of at most `capacity` characters; a length byte
    // beyond the capacity (a damaged file) is read as the capacity.
    std::string str(std::size_t at, std::size_t capacity) const;
    void setStr(std::size_t at, std::size_t capacity, const std::string& v);

    Bytes bytes_;
};

// "2.81" for 281, "" for 0.
std::string VersionText(std::uint16_t version);

}  // namespace qm
