#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zonero {

// Section and entry names match without regard to ASCII case, as in the registry the
// program was designed for and in wxFileConfig: "Width" and "width" are one entry.
struct SettingsNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// Entry -> raw text, and section -> its entries, as one reading of the file sees them.
using SettingsSection = std::map<std::string, std::string, SettingsNameLess>;
using SettingsEntries = std::map<std::string, SettingsSection, SettingsNameLess>;

// The one rule for integers: optional blanks, an optional sign and decimal digits that
// fit a signed 32-bit integer; anything else is no integer.
std::optional<int> ParseProfileInt(std::string_view text);

// Reads with a default, as the store's Get operations do; an empty name reads the
// default. Transactions use these so that they see values exactly as single reads do.
int ReadProfileInt(const SettingsEntries& entries, std::string_view section, std::string_view entry,
                   int defaultValue);
std::string ReadProfileString(const SettingsEntries& entries, std::string_view section,
                              std::string_view entry, std::string_view defaultValue);

// Sets one entry, keeping the spelling of a name that is already there.
void SetProfileInt(SettingsEntries& entries, std::string_view section, std::string_view entry,
                   int value);
void SetProfileString(SettingsEntries& entries, std::string_view section, std::string_view entry,
                      std::string_view value);

}  // namespace zonero
