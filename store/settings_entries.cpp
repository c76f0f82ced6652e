#include "store/settings_entries.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace zonero {

namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

const std::string* FindValue(const SettingsEntries& entries, std::string_view section,
                             std::string_view entry) {
    if (section.empty() || entry.empty()) {
        return nullptr;
    }
    const auto s = entries.find(section);
    if (s == entries.end()) {
        return nullptr;
    }
    const auto e = s->second.find(entry);
    return e == s->second.end() ? nullptr : &e->second;
}

}  // namespace

bool SettingsNameLess::operator()(std::string_view a, std::string_view b) const {
    // Every reading of a large file makes millions of these: equal bytes are skipped
    // without lowering them.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) {
            const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
            const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
            if (x != y) {
                return x < y;
            }
        }
    }
    return a.size() < b.size();
}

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
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

int ReadProfileInt(const SettingsEntries& entries, std::string_view section, std::string_view entry,
                   int defaultValue) {
    const std::string* text = FindValue(entries, section, entry);
    if (text == nullptr) {
        return defaultValue;
    }
    return ParseProfileInt(*text).value_or(defaultValue);
}

std::string ReadProfileString(const SettingsEntries& entries, std::string_view section,
                              std::string_view entry, std::string_view defaultValue) {
    const std::string* text = FindValue(entries, section, entry);
    return text == nullptr ? std::string(defaultValue) : *text;
}

void SetProfileString(SettingsEntries& entries, std::string_view section, std::string_view entry,
                      std::string_view value) {
    auto s = entries.find(section);
    if (s == entries.end()) {
        s = entries.emplace(std::string(section), SettingsSection{}).first;
    }
    auto e = s->second.find(entry);
    if (e == s->second.end()) {
        s->second.emplace(std::string(entry), std::string(value));
    } else {
        e->second.assign(value);
    }
}

void SetProfileInt(SettingsEntries& entries, std::string_view section, std::string_view entry,
                   int value) {
    SetProfileString(entries, section, entry, std::to_string(value));
}

}  // namespace zonero
