#pragma once

#include <map>
#include <string>

#include "store/settings_entries.h"

namespace zonero::test {

// Everything `entries` hold as section -> entry -> value, to compare and print whole.
using SettingsSectionMap = std::map<std::string, std::string, SettingsNameLess>;
using SettingsMap = std::map<std::string, SettingsSectionMap, SettingsNameLess>;

inline SettingsMap AsMap(const SettingsEntries& entries) {
    SettingsMap map;
    entries.ForEach([&](std::string_view section, std::string_view name, const std::string& value) {
        map[std::string(section)][std::string(name)] = value;
    });
    return map;
}

}  // namespace zonero::test
