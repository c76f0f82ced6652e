#pragma once

#include <map>
#include <string>
#include <string_view>

#include "store/settings_entries.h"
#include "store/settings_file_format.h"

namespace zonero::test {

// Everything `entries` hold as section -> entry -> value, to compare and print whole.
using SettingsSectionMap = std::map<std::string, std::string, SettingsNameLess>;
using SettingsMap = std::map<std::string, SettingsSectionMap, SettingsNameLess>;

// Read by one plain pass over the lines, not by the store's gathering of sections, so that
// a comparison with the store's reads checks that gathering too.
inline SettingsMap AsMap(const SettingsEntries& entries) {
    SettingsMap map;
    std::string section;
    SettingsLines lines(entries.Reading().Text());
    std::string_view line;
    while (lines.Next(line)) {
        const std::size_t open = line.find_first_not_of(" \t\v\f");
        const std::size_t close = open != std::string_view::npos && line[open] == '['
                                      ? HeaderClose(line, open)
                                      : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view header = line.substr(open + 1, close - open - 1);
            section = DecodedSection(header).value_or(std::string(header));
            continue;
        }
        const SettingsLine read = ReadSettingsLine(line);
        if (!read.name.empty()) {
            map[section][read.name] = UnescapeValue(read.text);
        }
    }
    for (const auto& change : entries.Changes()) {
        map[change.section][change.name] = change.value;
    }
    return map;
}

}  // namespace zonero::test
