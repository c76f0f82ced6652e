/*
 * Keeps the settings one reading of the file yields plus the entries set since, and answers
 * lookups from those changes first and the reading second. Names of sections and entries match
 * without regard to ASCII case in both places. The integer helpers all go through ParseProfileInt,
 * Find and Set.
 */
#include "store/settings_entries.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "store/settings_file_format.h"

namespace zonero {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Templated so the const Find and the mutating Set share one search; returns the first change
// matching both names, or nullptr.
template <typename Changes>
auto FindChange(Changes& changes, std::string_view section, std::string_view name) {
    const auto found = std::find_if(changes.begin(), changes.end(), [&](const auto& c) {
        return SameSettingsName(c.section, section) && SameSettingsName(c.name, name);
    });
    return found == changes.end() ? nullptr : &*found;
}

// The value the file held for an entry, unescaped; nullopt when it held none.
std::optional<std::string> ValueRead(const SettingsReading& reading, std::string_view section,
                                     std::string_view name) {
    const SettingsReading::Section& read = reading.SectionNamed(section);
    const auto e = read.Find(name);
    return e ? std::optional(UnescapeValue(read.entries[*e].value)) : std::nullopt;
}

}  // namespace

// Example: " +42\t" trims to "+42" and drops the '+', which from_chars refuses, giving 42; "+-5"
// is refused because from_chars would take the '-' left behind.
std::optional<int> ParseProfileInt(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    // Parsed into 64 bits so that 2147483648 still parses and is then refused by the range test.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

SettingsEntries::SettingsEntries() : SettingsEntries(std::make_shared<const std::string>()) {}

SettingsEntries::SettingsEntries(std::shared_ptr<const std::string> bytes)
    : m_reading(std::make_shared<const SettingsReading>(std::move(bytes))) {}

std::optional<std::string> SettingsEntries::Find(std::string_view section,
                                                 std::string_view name) const {
    // An empty name never matches, so a Set with one stays invisible to Find.
    if (section.empty() || name.empty()) {
        return std::nullopt;
    }
    if (const Change* change = FindChange(m_changes, section, name)) {
        return change->value;
    }
    return ValueRead(*m_reading, section, name);
}

void SettingsEntries::Set(std::string_view section, std::string_view name, std::string_view value) {
    if (Change* change = FindChange(m_changes, section, name)) {
        change->value.assign(value);
        return;
    }
    // A new section is written as it was first spelled.
    const auto same = std::find_if(m_changes.begin(), m_changes.end(), [&](const Change& c) {
        return SameSettingsName(c.section, section);
    });
    // Example: after Set("Game", "a", ...), a Set("GAME", "b", ...) stores "Game".
    m_changes.push_back({same == m_changes.end() ? std::string(section) : same->section,
                         std::string(name), std::string(value)});
}

bool SettingsEntries::Changed() const {
    // Compares with the file, not earlier Sets: setting a value away and back to what the file
    // holds leaves this false.
    return std::any_of(m_changes.begin(), m_changes.end(), [&](const Change& change) {
        return ValueRead(*m_reading, change.section, change.name) != change.value;
    });
}

int ReadProfileInt(const SettingsEntries& entries, std::string_view section, std::string_view entry,
                   int defaultValue) {
    const auto text = entries.Find(section, entry);
    // A value that is no integer reads the default, as a missing one does.
    return text ? ParseProfileInt(*text).value_or(defaultValue) : defaultValue;
}

std::string ReadProfileString(const SettingsEntries& entries, std::string_view section,
                              std::string_view entry, std::string_view defaultValue) {
    return entries.Find(section, entry).value_or(std::string(defaultValue));
}

void SetProfileInt(SettingsEntries& entries, std::string_view section, std::string_view entry,
                   int value) {
    entries.Set(section, entry, std::to_string(value));
}

}  // namespace zonero
