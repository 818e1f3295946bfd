#pragma once
// Reads key=value texts the way INI files are read: sections and keys match
// without regard to case, the first of duplicates wins, blanks around values
// go, enclosing quotes go, and values are cut to 2047 characters (GetWhole
// keeps them whole).
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qm {

class IniFile {
public:
    static constexpr std::size_t kMaxValue = 2047;

    explicit IniFile(const std::string& text);

    bool HasSection(const std::string& section) const;
    // The value, or none when the key is absent.
    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    std::string Get(const std::string& section, const std::string& key,
                    const std::string& fallback) const;
    // The value however long it is.
    std::optional<std::string> GetWhole(const std::string& section, const std::string& key) const;

    // What a value written after "key=" reads back as (blanks, quotes, length).
    static std::string ValueAsRead(const std::string& written);

private:
    using Keys = std::unordered_map<std::string, std::string>;
    std::unordered_map<std::string, Keys> sections_;
};

}  // namespace qm
