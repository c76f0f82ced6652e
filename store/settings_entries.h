#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/settings_reading.h"

namespace zonero {

// The settings as one reading of the file sees them, and the entries set since. Copies
// share the reading, so a transaction's copy costs only its changes.
class SettingsEntries {
public:
    struct Change {
        std::string section;
        std::string name;
        std::string value;
    };

    // No file: no entries.
    SettingsEntries();
    // Everything the text holds that can be read. Bytes that are not UTF-8 read as U+FFFD,
    // lines that are no entry are skipped; nothing here fails.
    explicit SettingsEntries(std::shared_ptr<const std::string> bytes);

    // An entry's value; nullopt when it is missing or a name is empty.
    std::optional<std::string> Find(std::string_view section, std::string_view name) const;
    // Keeps the spelling of a name that is already there.
    void Set(std::string_view section, std::string_view name, std::string_view value);
    // True when a Set gave some entry a value it did not have.
    bool Changed() const;

    const SettingsReading& Reading() const { return *m_reading; }
    const std::vector<Change>& Changes() const { return m_changes; }

private:
    std::shared_ptr<const SettingsReading> m_reading;
    std::vector<Change> m_changes;
};

// The one rule for integers: optional blanks, an optional sign and decimal digits that
// fit a signed 32-bit integer; anything else is no integer.
std::optional<int> ParseProfileInt(std::string_view text);

// Reads with a default, as the store's Get operations do; an empty name reads the
// default. Transactions use these so that they see values exactly as single reads do.
int ReadProfileInt(const SettingsEntries& entries, std::string_view section, std::string_view entry,
                   int defaultValue);
std::string ReadProfileString(const SettingsEntries& entries, std::string_view section,
                              std::string_view entry, std::string_view defaultValue);

// Sets an integer entry; strings are set with SettingsEntries::Set.
void SetProfileInt(SettingsEntries& entries, std::string_view section, std::string_view entry,
                   int value);

}  // namespace zonero
